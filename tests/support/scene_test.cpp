/*
 * Gives each test a world of its own and fails the test on errors it did not ask about. Restart
 * builds the world over one temporary folder and feeds its log into a list that outlives it.
 * Logged and Counted read that list and mark what they find as expected. The destructor ends the
 * world, then judges the unmarked errors. The matchers share one comparison, whose distance
 * depends on the type.
 */
#include "support/scene_test.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace engine {

void PrintTo(Vector2 v, std::ostream* out) {
    *out << ToJson(ToValue(v));
}
void PrintTo(Vector3 v, std::ostream* out) {
    *out << ToJson(ToValue(v));
}
void PrintTo(Quaternion q, std::ostream* out) {
    *out << ToJson(ToValue(q));
}
void PrintTo(Color c, std::ostream* out) {
    *out << ToJson(ToValue(c));
}

}  // namespace engine

namespace test {
namespace {

float Gap(engine::Vector2 a, engine::Vector2 b) {
    return Distance(a, b);
}
float Gap(engine::Vector3 a, engine::Vector3 b) {
    return Distance(a, b);
}
float Gap(engine::Quaternion a, engine::Quaternion b) {
    return Angle(a, b);
}
float Gap(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The type of the matched value picks the Gap overload. A gap equal to the tolerance still
// matches.
MATCHER_P2(IsWithin, tolerance, of, "") {
    return Gap(arg, of) <= tolerance;
}

}  // namespace

testing::Matcher<engine::Vector3> IsNear(engine::Vector3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}
testing::Matcher<engine::Vector2> IsNear2(engine::Vector2 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}
testing::Matcher<engine::Color> IsColor(engine::Color expected, float tolerance) {
    return IsWithin(tolerance, expected);
}
testing::Matcher<engine::Quaternion> IsTurned(engine::Vector3 degrees, float toleranceDegrees) {
    return IsWithin(toleranceDegrees, engine::Quaternion::Euler(degrees));
}

SceneTest::SceneTest() {
    Restart();
}

SceneTest::~SceneTest() {
    // Ending the world first lets errors logged during its shutdown reach the check below.
    _world.reset();
    for (const auto& [entry, isExpected] : _log) {
        if (entry.Level == engine::LogLevel::Error && !isExpected) {
            ADD_FAILURE() << "Unexpected error: " << entry.Text << " [" << entry.Context << "]";
        }
    }
}

engine::Ref<engine::SceneObject> SceneTest::Load(std::string_view objects) {
    return engine::Scenes::AddFromText(engine::Format(R"({{"objects": [{0}]}})", objects)).at(0);
}

engine::Ref<engine::SceneObject> SceneTest::AddObjectWith(const engine::ClassInfo& componentClass,
                                                          std::string_view fields) {
    // The comma comes just with fields to follow it; without them it would trail in the JSON
    // object.
    return Load(engine::Format(R"({{"name": "{0}", "components": [{{"class": "{0}"{1}{2}}}]}})", componentClass.Name(),
                               fields.empty() ? "" : ", ", fields));
}

void SceneTest::WriteContent(std::string_view file, std::string_view bytes) const {
    _folder.Write(std::filesystem::path("content") / file, bytes);
}

void SceneTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _world->Step(FrameTime);
}

void SceneTest::StepSeconds(float seconds) {
    // Rounded, not cut: 0.7f seconds come to just under 42 frames, which a plain cast would make
    // 41.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool SceneTest::StepUntil(const std::function<bool()>& condition, int mostFrames) {
    // The condition is tested before the first frame and after each one, so a bound of 2 asks it
    // up to three times.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == mostFrames) return false;
        Step();
    }
    return true;
}

void SceneTest::Press(engine::Vector2 position) {
    MovePointer(position);
    engine::InputFeed::SetButton(engine::PointerButton::Left, true);
}

void SceneTest::MovePointer(engine::Vector2 position) {
    engine::InputFeed::MovePointer(position);
}

void SceneTest::Release() {
    engine::InputFeed::SetButton(engine::PointerButton::Left, false);
}

int SceneTest::Logged(std::string_view text) {
    int count = 0;
    for (Line& line : _log) {
        if (line.Entry.Text.find(text) == std::string::npos) continue;
        line.IsExpected = true;
        ++count;
    }
    return count;
}

int SceneTest::Counted(std::string_view text) {
    constexpr std::string_view heldBack = " like this w";
    engine::Log::WriteHeldBackCounts();
    int count = Logged(text);
    for (const Line& line : _log) {
        const std::string& shown = line.Entry.Text;
        const size_t end = shown.find(heldBack);
        if (end == std::string::npos || shown.find(text, end) == std::string::npos) continue;
        // Logged has already counted this summary line once, hence the minus one. With three lines
        // shown and a summary that starts with "7 ", Logged gives 4 and this adds 6, which makes
        // 10.
        count += engine::ParseInt(shown.substr(0, shown.find(' '))) - 1;
    }
    return count;
}

void SceneTest::Restart() {
    std::vector<std::string> content = {_folder.Path() / "content"};
    content.insert(content.end(), AddedContentFolders().begin(), AddedContentFolders().end());
    content.push_back(ContentFolder());
    // emplace destroys the old world before it builds the next, so two never share the store.
    _world.emplace(engine::WorldOptions{.ContentFolders = std::move(content),
                                        .DataFolder = _folder.Path() / "data",
                                        .Seed = 1,
                                        .LogSink = [this](const engine::LogEntry& entry) { _log.push_back({entry}); }});
}

void SceneTest::RestartAsIfKilled() {
    namespace fs = std::filesystem;
    const fs::path data = _folder.Path() / "data";
    const fs::path saved = _folder.Path() / "saved";
    fs::remove_all(saved);
    // Committed changes may still be in the write-ahead log rather than in the file itself.
    if (fs::exists(data)) fs::copy(data, saved, fs::copy_options::recursive);
    // The copy above was taken while the world still ran, so nothing written by its shutdown
    // reaches the store that the next world opens.
    _world.reset();
    fs::remove_all(data);
    if (fs::exists(saved)) fs::rename(saved, data);
    // SQLite rebuilds this shared-memory index from the write-ahead log. A missing file is no
    // error here.
    fs::remove(data / "store.db-shm");
    Restart();
}

}  // namespace test
