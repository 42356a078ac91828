/*
 * Turns the command line into player options and plays the scene with them. The defaults are
 * filled in first, the parser then overwrites those that the user gives, and the exit status is
 * the one that Play answers, or BadInput for options that do not parse.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/reflect/text.h"
#include "player/player.h"

namespace {

constexpr int LargestSide = 8192;

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, as the XDG standard has it. Without HOME either, the
    // folder is .local/share/vorplunch under the working directory.
    if (dataHome && *dataHome) return std::string(dataHome) + "/vorplunch";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/vorplunch";
}

engine::Vector2Int ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two sides, or a side that is not a number, becomes 0 and so fails the range
        // check: "540" and "540xa" are refused just as "0x960" is.
        const int pixels = sides.size() == 2 ? engine::TryParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > LargestSide) throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
        return pixels;
    };
    return {side(0), side(1)};
}

/// An error in the options as the terminal shows it: the arguments that it quotes escaped, and cut where too long.
std::string FailureMessage(const CLI::App* /*app*/, const CLI::Error& error) {
    return engine::Shown(error.what(), engine::LongestPath) + "\nRun with --help for more information.\n";
}

}  // namespace

int main(int argc, char** argv) {
    player::PlayerOptions options;
    options.World.ContentFolders = {CONTENT_FOLDER};
    options.World.DataFolder = DefaultDataFolder();
    options.World.Seed = std::random_device()();

    CLI::App app("Plays a Vorplunch scene.", "vorplunch");
    app.failure_message(FailureMessage);
    app.add_option("SCENE", options.Scene, "A folder under content/, or a scene file")->capture_default_str();
    app.add_option("--data", options.World.DataFolder, "The folder that holds the store")->type_name("DIR");
    app.add_flag("--headless", options.IsHeadless, "Run without a window or sound");
    app.add_option("--script", options.Script, "Play by a script, at exactly 60 frames a second")->type_name("FILE");
    app.add_option("--seed", options.World.Seed, "The seed of the random source")->type_name("N");
    const auto setSize = [&](const std::string& text) { options.World.ScreenSize = ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The picture's size (540x960)")->type_name("WxH");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an error, for which exit prints the text and
        // answers 0. The library's other codes are folded into BadInput.
        return static_cast<int>(app.exit(error) == 0 ? player::ExitStatus::Success : player::ExitStatus::BadInput);
    }
    return static_cast<int>(player::Play(options));
}
