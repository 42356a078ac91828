/*
 * Runs the player program as a child process, on a virtual display or headless, and judges it by
 * its printed lines, its exit status and what it saves. The click test acts through xdotool and
 * waits for a line from the game's script before each next action, so the two processes stay in
 * step. Another test plays the same scripts with and without a window and expects the same ending
 * of the output. The finger test needs no process and hands touch events straight to the window's
 * input. A display is declared before the games that use it, so it outlives them.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/device/store.h"
#include "engine/input/input.h"
#include "player/window_input.h"
#include "support/looks.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace test {
namespace {

/// The desktop's bus and graphics drivers keep a few blocks to the end, which would change the exit status.
constexpr const char* NoLeakCheck = "LSAN_OPTIONS=detect_leaks=0";

/// A display of its own, without a window manager.
class VirtualDisplay {
public:
    // Waits after the signal, so that the server has ended before its Process object is destroyed.
    ~VirtualDisplay() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    /// The command, as it runs on this display, without a sound card, and taking even a click that comes with the
    /// focus.
    std::vector<std::string> Command(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", "DISPLAY=:" + _number, "ALSOFT_DRIVERS=none", "SDL_VIDEODRIVER=x11",
                                     "SDL_MOUSE_FOCUS_CLICKTHROUGH=1", NoLeakCheck});
        return words;
    }

    /// Runs xdotool to its end, and gives its output.
    std::string Xdotool(const std::string& arguments) const {
        // The split cuts at each space, so no argument may contain one. A search that finds no
        // window would wait on, so timeout ends it after 120 seconds, and its nonzero status fails
        // the expectation below.
        Process tool(Command(engine::Split("timeout 120 xdotool " + arguments, ' ')));
        // Reading to the end before waiting keeps a full pipe from blocking the tool.
        const std::string output = tool.ReadRest();
        EXPECT_EQ(tool.Wait(), 0) << arguments << ": " << output;
        return std::string(engine::Trim(output));
    }

private:
    /// The server picks a free number, and prints it once it takes clients.
    std::string ReadNumber() {
        while (const auto line = _server.ReadLine()) {
            if (engine::TryParseInt(*line)) return *line;
        }
        throw std::runtime_error("Xvfb did not start");
    }

    // The option -displayfd 1 makes the server write its display number to standard output.
    // _server must stay above _number, whose initializer reads from it.
    Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x1024x24", "-nolisten", "tcp", "-noreset"}};
    std::string _number = ReadNumber();
};

/// Reads up to that line. Gives all that came before it, or nothing when the output ends first.
std::optional<std::string> ReadUpTo(Process& process, std::string_view wanted) {
    std::string before;
    while (const auto line = process.ReadLine()) {
        if (*line == wanted) return before;
        before += *line + "\n";
    }
    ADD_FAILURE() << "no line " << wanted << " in:\n" << before;
    return std::nullopt;
}

/// Whether a running game saves that number within two minutes.
bool ComesToBeSaved(const std::string& dataFolder, const char* key, int wanted) {
    using Clock = std::chrono::steady_clock;
    for (const auto end = Clock::now() + std::chrono::minutes(2); Clock::now() < end;) {
        // Each pass opens the data folder anew, because the number is written by another process
        // while this one waits.
        const engine::World reader({.DataFolder = dataFolder});
        if (engine::Store::GetInt(key) == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(TheWindow, TakesRealClicksFollowsItsSizeAndSavesWhenItLosesTheFocus) {
    const TemporaryFolder folder;
    const VirtualDisplay display;
    const std::string data = folder.Path() / "data";
    Process game(display.Command({PlayerProgram(), "showcase", "--data", data, "--script", folder.Write("a.play", R"(
        step 2
        print /Canvas/Button.name
        until /Lamp.active true 7200
        print /Lamp.name
        until /Canvas.position [400, 300, 0] 7200
        set store:unsaved 1
        print /Canvas.name
        step 7200)")}));

    // The quotation marks are part of what the script prints for a name, and ReadUpTo compares
    // whole lines, so they belong in the wanted text.
    const auto startUp = ReadUpTo(game, "\"Button\"");
    ASSERT_TRUE(startUp);
    EXPECT_THAT(*startUp, HasSubstr("Playing without sound"));
    const std::string window = display.Xdotool("search --sync --onlyvisible --name Vorplunch");
    // Without a window manager nothing else hands out the focus, so it is given by command before
    // the click.
    display.Xdotool(engine::Format("windowfocus --sync {0} mousemove --window {0} 270 840 click 1", window));
    ASSERT_TRUE(ReadUpTo(game, "\"Lamp\""));
    // A window of 800 by 600 has its centre at 400, 300, the canvas position that the script's
    // second until waits for.
    display.Xdotool(engine::Format("windowsize {0} 800 600", window));
    ASSERT_TRUE(ReadUpTo(game, "\"Canvas\""));

    // At depth 0 the search finds the root window, and giving it the focus takes it from the game.
    // The script's last step keeps the game running meanwhile, so the save must not depend on its
    // end.
    display.Xdotool("windowfocus " + display.Xdotool("search --maxdepth 0 --name .*"));
    EXPECT_TRUE(ComesToBeSaved(data, "unsaved", 1));
    // The game must answer the signal by quitting in good order with status 0, where a process
    // killed by it would not.
    game.Signal(SIGTERM);
    const std::string rest = game.ReadRest();
    EXPECT_EQ(game.Wait(), 0) << rest;
}

/// A marker that follows the pointer and shows whether it is pressed, and a bridge that tells whether Left Shift is
/// held.
constexpr std::string_view InputScene = R"({"objects": [
    {"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
        {"name": "Marker", "components": [{"class": "RectTransform"}, {"class": "InputTrackerView", "Transform": ".",
            "PressedImage": "./Pressed", "UnpressedImage": "./Unpressed"}],
         "children": [{"name": "Pressed", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                      {"name": "Unpressed", "components": [{"class": "RectTransform"}, {"class": "Image"}]}]}]},
    {"components": [{"class": "GameplayManagerEditorTestBridge"}]}]})";

// A window appears under the pointer and hears of it; the script's pointer must not give way to that.
TEST(TheWindow, PlaysAScriptAsItPlaysWithoutOne) {
    const TemporaryFolder folder;
    const VirtualDisplay display;
    const std::string inputScene = folder.Write("input.json", InputScene);
    struct Case {
        std::string Scene;
        std::string Script;
        std::string Printed;
    };
    // The first two cases differ by one frame before the click, so a click must work both in the
    // very first frame and later. The release case expects the marker to stay at 30, 40 after the
    // button is let go.
    const Case cases[] = {
        {"interface-gallery", "click /UI/Tabs/Developer\nprint /UI/Developer.active", "true\n"},
        {"interface-gallery", "step 1\nclick /UI/Tabs/Developer\nprint /UI/Developer.active", "true\n"},
        {inputScene, "press 30 40\nstep 1\nprint /UI/Marker.worldPosition\nprint /UI/Marker/Pressed#Image.enabled",
         "[30,40,0]\ntrue\n"},
        {inputScene, "move 30 40\nstep 1\nprint /UI/Marker.worldPosition", "[30,40,0]\n"},
        {inputScene, "press 30 40\nrelease\nstep 2\nprint /UI/Marker.worldPosition", "[30,40,0]\n"},
        {inputScene, "key LeftShift down\nstep 1\nprint #GameplayManagerEditorTestBridge.IsComboKeyValid", "true\n"}};
    int runs = 0;
    for (const engine::Vector2Int size : WindowSizes) {
        for (const auto& [scene, script, printed] : cases) {
            const std::vector<std::string> command = {PlayerProgram(), scene,
                                                      "--size",        engine::Format("{0}x{1}", size.x, size.y),
                                                      "--script",      folder.Write("test.play", script)};
            for (const bool isHeadless : {true, false}) {
                std::vector<std::string> run = command;
                // The counter gives each run a data folder of its own, so nothing saved by one run
                // reaches the next.
                run.insert(run.end(), {"--data", folder.Path() / engine::Format("data{0}", ++runs)});
                if (isHeadless) run.push_back("--headless");
                Process game(isHeadless ? run : display.Command(run));
                const std::string where = engine::Format("{0} at {1}x{2} {3}:\n{4}", scene, size.x, size.y,
                                                         isHeadless ? "headless" : "in a window", script);
                EXPECT_THAT(game.ReadRest(), testing::EndsWith(printed)) << where;
                EXPECT_EQ(game.Wait(), 0) << where;
            }
        }
    }
}

TEST(TheWindow, WithoutADisplayPointsToHeadless) {
    const TemporaryFolder folder;
    // Each way to a display is closed: DISPLAY and SDL_VIDEODRIVER are unset, and WAYLAND_DISPLAY
    // is set to a name of no use. The program must then print its advice and end with status 2.
    Process game({"env", "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none", NoLeakCheck, PlayerProgram(),
                  "flow", "--data", folder.Path()});
    EXPECT_THAT(game.ReadRest(), HasSubstr("--headless"));
    EXPECT_EQ(game.Wait(), 2);
}

using WindowEvents = SceneTest;

TEST_F(WindowEvents, TheFirstFingerIsThePointerAndNoOtherTakesItsPlace) {
    player::WindowInput input;
    const auto touch = [&](SDL_EventType type, SDL_FingerID id, float x) {
        input.Handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}});
        Step();
    };
    touch(SDL_FINGERDOWN, 70, 0.5f);
    touch(SDL_FINGERDOWN, 30, 1);
    // The pointer stays with finger 70, although finger 30 came down later at the right edge. SDL
    // measures y from the top and the engine from the bottom, so on a screen of 540 by 960 the
    // point 0.5, 0.25 becomes 270, 720.
    EXPECT_THAT(engine::Input::PointerPosition(), IsNear2({270, 720}));
    EXPECT_EQ(engine::Input::Touches().size(), 2);

    touch(SDL_FINGERUP, 70, 0.5f);
    // Finger 30 is still down when 70 lifts, and 90 arrives afterwards, yet neither takes over as
    // the pointer, so nothing is held.
    touch(SDL_FINGERDOWN, 90, 0);
    EXPECT_FALSE(engine::Input::IsHeld());
    // Fingers 30 and 90 never sent an up event. ReleasePointers has to end them, and two frames
    // later no touch may be left.
    input.ReleasePointers();
    Step(2);
    EXPECT_THAT(engine::Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace test
