/*
 * Puts each concrete component class through its paces in a fresh world: creates it, calls its
 * members that need no arguments, copies its object and destroys it. No expectation is stated here
 * and logged errors are dropped, so a sweep passes by getting to its end. The prepare step runs
 * before the subject exists and decides what surrounds it, an empty scene or a loaded one.
 */
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Every component, with its defaults and nothing wired to it, may log errors but must not crash, hang or leak.
class ComponentSweep : public testing::Test {
protected:
    ComponentSweep() { std::filesystem::current_path(_folder.Path()); }
    // Members are destroyed after this body, so the process has left the temporary folder before
    // _folder goes.
    ~ComponentSweep() override { std::filesystem::current_path(_formerFolder); }

    static void SweepAll(void (*prepare)()) {
        for (const ClassInfo* info : ClassInfo::All()) {
            if (!info->IsA(Component::StaticClass()) || info->IsAbstract()) continue;
            World world({.ContentFolders = {ContentFolder()}, .LogSink = [](const LogEntry&) {}});
            player::DesktopChannel::Install();
            prepare();
            // Only the last line matters: it names the culprit of a crash.
            std::fprintf(stderr, "\r%-80s", info->Name().c_str());
            Exercise(*info);
        }
    }

private:
    static void Exercise(const ClassInfo& info) {
        const bool isTransform = info.IsA(Transform::StaticClass());
        // A transform class is given when the object is created, in place of the plain Transform,
        // and is not added as a second one.
        const auto object = SceneObject::Create("Subject", {}, isTransform ? info : Transform::StaticClass());
        const Ref<Component> subject = isTransform ? object->GetTransform() : object->AddComponent(info);
        RunFrames(3);
        for (const Member* member : info.Members()) {
            // An earlier call may have destroyed the subject, so it is looked at again before each
            // member.
            if (!subject || !ChooseOverload(member->Operations, std::span<const Value>())) continue;
            Guarded(subject.Get(), member->Name, [&] { member->Call(SelfOf(*subject)); });
            RunFrames(1);
        }
        if (object) Instantiate(object);
        RunFrames(20);
        Destroy(object);
        RunFrames(2);
    }

    static void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) World::Current().Step(0.05);
    }

    std::filesystem::path _formerFolder = std::filesystem::current_path();
    /// Some operations write files.
    TemporaryFolder _folder;
};

TEST_F(ComponentSweep, InAnEmptyScene) {
    SweepAll([] {});
}

TEST_F(ComponentSweep, BesideTheGamesFlow) {
    SweepAll([] { Scenes::Load("flow"); });
}

}  // namespace
}  // namespace test
