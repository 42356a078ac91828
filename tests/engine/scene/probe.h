/*
 * A component that records its life and can be made to misbehave on demand. An engine hook goes
 * through Hook, which notes it in the diary and then runs the Reaction; the per-frame hooks pass
 * FrameHook first and stay silent unless LogsFrames is set. Diary and Total are shared by all
 * Probes of a world.
 */
#pragma once

#include "support/scene_test.h"

namespace test {

/// Writes each of its hooks into a shared diary, as "<object>.<hook>".
class Probe : public engine::Component {
public:
    enum class Mood { Calm, Wild };

    /// A struct held by value.
    struct Slot {
        engine::Ref<engine::SceneObject> Holder;
        int Count = 1;

        ENGINE_STRUCT(Slot)
    };

    static inline engine::PerWorld<std::vector<std::string>> Diary;
    static inline engine::PerWorld<int> Total{0};

    /// The diary so far, which then starts afresh.
    static std::string TakeDiary() { return engine::Join(std::exchange(*Diary, {}), " "); }
    static void AddToTotal(int amount) { *Total += amount; }

    bool LogsFrames = false;
    float Speed = 1;
    Mood Temper = Mood::Calm;
    engine::Color Tint;
    engine::LayerMask Mask;
    engine::Curve Ramp;
    engine::Ref<engine::Transform> Own;
    engine::Ref<Probe> Friend;
    engine::Ref<engine::TextAsset> Notes;
    std::vector<Slot> Slots;
    engine::SceneEvent<> OnPoked;
    engine::SceneEvent<int> OnCounted;
    /// Runs inside each hook, with the hook's name.
    std::function<void(std::string_view)> Reaction;

    void Note(const std::string& what) { Diary->push_back(GetSceneObject().Name() + "." + what); }
    void Take() { Note("nothing"); }
    void Take(int value) { Note("int" + engine::ToText(value)); }
    void Take(float value) { Note("float" + engine::ToText(value)); }
    void Take(engine::Transform& where) { Note("at" + where.Path()); }
    void Poke() { OnPoked.Invoke(); }
    // Throws when Friend is empty or destroyed, which makes it the tests' ready-made failure.
    void Fail() { Friend->Poke(); }

    int Secret() const { return _secret; }
    // Doubles its input, so a value set through here can be told from one written to the field: 7
    // reads back as 14.
    void SetSecret(int secret) { _secret = 2 * secret; }

private:
    void WhenCreated() override { Hook("created"); }
    void WhenEnabled() override { Hook("enabled"); }
    void BeforeFirstFrame() override { Hook("first"); }
    void EachPhysicsStep() override { FrameHook("step"); }
    void EachFrame() override { FrameHook("frame"); }
    void AfterFrame() override { FrameHook("after"); }
    void WhenDisabled() override { Hook("disabled"); }
    void WhenDestroyed() override { Hook("destroyed"); }
    void WhenApplicationQuits() override { Hook("quit"); }

    // The entry is written before the Reaction runs, so it stays even if the Reaction throws or
    // destroys this object.
    void Hook(const std::string& name) {
        Note(name);
        if (Reaction) Reaction(name);
    }

    // With LogsFrames off the Reaction is skipped too, not just the entry.
    void FrameHook(const std::string& name) {
        if (LogsFrames) Hook(name);
    }

    int _secret = 0;

    ENGINE_CLASS(Probe, engine::Component)
};

ENGINE_ENUM(Probe::Mood, Calm, Wild)

}  // namespace test
