#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/reflect/json.h"
#include "support/project_paths.h"

namespace engine {

// How GoogleTest shows the engine's values.
void PrintTo(Vector2 v, std::ostream* out);
void PrintTo(Vector3 v, std::ostream* out);
void PrintTo(Quaternion q, std::ostream* out);
void PrintTo(Color c, std::ostream* out);

}  // namespace engine

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`
testing::Matcher<engine::Vector3> IsNear(engine::Vector3 expected, float tolerance = 1e-3f);
testing::Matcher<engine::Vector2> IsNear2(engine::Vector2 expected, float tolerance = 1e-3f);
testing::Matcher<engine::Color> IsColor(engine::Color expected, float tolerance = 1e-3f);
/// The same rotation as these Euler angles.
testing::Matcher<engine::Quaternion> IsTurned(engine::Vector3 degrees, float toleranceDegrees = 0.01f);

/// A fresh world with the real engine under it: fresh class-level variables, store, clock and seed.
/// The test fails if an error is logged that it does not ask about with Logged.
class SceneTest : public testing::Test {
public:
    static constexpr double FrameTime = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    /// Adds objects to the scene: the JSON of one, or of several separated by commas. Gives the first.
    engine::Ref<engine::SceneObject> Load(std::string_view objects);

    /// Adds an object named after the class `T`, with one such component. `fields` is what would follow
    /// `"class": "T",` in a file.
    template <class T>
    engine::Ref<T> Add(std::string_view fields = {}) {
        return AddObjectWith(T::StaticClass(), fields)->template GetComponent<T>();
    }

    /// What a path such as "/Door/Flap", "/Door#Light:1" or "@folder/name" names. Throws when there is nothing.
    template <class T = engine::SceneObject>
    static engine::Ref<T> Get(std::string_view path) {
        return engine::FromValue<engine::Ref<T>>(std::string(path), engine::PathResolver());
    }

    /// Puts a file such as "test/door.json" in front of the project's content, for "@test/door".
    void WriteContent(std::string_view file, std::string_view bytes) const;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Answers whether the condition came to hold within so many frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int mostFrames = 600);

    // The pointer, as the next frame will see it.
    static void Press(engine::Vector2 position);
    static void MovePointer(engine::Vector2 position);
    static void Release();

    /// How many lines of the log hold the text. Errors among them count as expected.
    int Logged(std::string_view text);
    /// How many messages holding the text the log was given, also those that it only counted: the log shows a few of
    /// each kind, and a count of the rest.
    int Counted(std::string_view text);

    /// Quits, and starts a fresh world on the same store.
    void Restart();
    /// Starts a fresh world on the store as its last save left it, as if the game had been killed.
    void RestartAsIfKilled();

    static engine::World& TheWorld() { return engine::World::Current(); }
    const TemporaryFolder& Folder() const { return _folder; }

private:
    struct Line {
        engine::LogEntry Entry;
        bool IsExpected = false;
    };

    engine::Ref<engine::SceneObject> AddObjectWith(const engine::ClassInfo& componentClass, std::string_view fields);

    TemporaryFolder _folder;
    std::vector<Line> _log;
    std::optional<engine::World> _world;
};

/// Notes each raising of an event: `Heard won(manager->OnGameWon); ... EXPECT_THAT(won.Values(), ElementsAre(0));`
template <class... Args>
class Heard {
public:
    /// The argument, or a tuple of them when there is not exactly one.
    using Entry = std::conditional_t<sizeof...(Args) == 1, std::tuple_element_t<0, std::tuple<Args..., void>>,
                                     std::tuple<Args...>>;

    template <template <class...> class Event>
    explicit Heard(Event<Args...>& event) {
        event.AddListener([values = _values](const Args&... args) { values->emplace_back(args...); });
    }

    const std::vector<Entry>& Values() const { return *_values; }
    int Count() const { return static_cast<int>(_values->size()); }

private:
    std::shared_ptr<std::vector<Entry>> _values = std::make_shared<std::vector<Entry>>();
};

}  // namespace test
