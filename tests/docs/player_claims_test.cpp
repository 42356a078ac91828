/*
 * Runs the real player and the shell scripts as child processes and compares what they print, and
 * the files they leave, with what the documentation promises. The player's own help is the
 * reference: its options must appear in the README, and play.sh must print the same text.
 * Temporary folders keep the scripts and the stores apart from the source tree.
 */
#include "support/process.h"
#include "support/scene_test.h"

// What the README and docs/scripts.md say of the player holds for the real program.
namespace test {
namespace {

namespace fs = std::filesystem;

/// Standard output and error together.
std::string OutputOf(std::vector<std::string> command) {
    Process process(std::move(command));
    std::string output = process.ReadRest();
    // A status other than 0 fails the calling test and shows the output; a command meant to fail
    // needs a Process of its own.
    EXPECT_EQ(process.Wait(), 0) << output;
    return output;
}

/// The long options that `--help` lists, such as "--data".
std::vector<std::string> OptionsOfHelp() {
    std::vector<std::string> options;
    std::istringstream help(OutputOf({PlayerProgram(), "--help"}));
    for (std::string line; std::getline(help, line);) {
        const size_t start = line.find_first_not_of(' ');
        // Blank lines and lines that do not begin with a dash after their indent list no option.
        if (start == std::string::npos || line[start] != '-') continue;
        const std::string names = line.substr(start, line.find(' ', start) - start);
        // From "-h,--help" this keeps "--help". Without a comma, rfind gives npos, and npos + 1
        // wraps to 0, so the whole name is kept.
        options.push_back(names.substr(names.rfind(',') + 1));
    }
    return options;
}

TEST(Readme, ShowsEveryOptionThatTheHelpLists) {
    const std::vector<std::string> options = OptionsOfHelp();
    // Without this check, a help text that yields no options would let the test pass with nothing
    // compared.
    EXPECT_THAT(options, testing::IsSupersetOf({"--help", "--data", "--seed"}));
    const std::string readme = ReadFile(ContentFolder().parent_path() / "README.md");
    std::vector<std::string> missing;
    std::ranges::copy_if(options, std::back_inserter(missing),
                         [&](const std::string& option) { return readme.find(option) == std::string::npos; });
    EXPECT_THAT(missing, IsEmpty());
}

TEST(Readme, PlayShAnswersForItsOptionsWithoutABuild) {
    const fs::path tree = ContentFolder().parent_path();
    const std::string help = OutputOf({PlayerProgram(), "--help"});
    struct Case {
        bool IsBuilt;
        std::vector<std::string> Arguments;
    };
    // The help must be given with and without a build, and also when the option follows a game's
    // name or other options.
    const Case cases[] = {{false, {"--help"}}, {false, {"-h"}}, {false, {"shardvolley", "--help"}},
                          {true, {"--help"}},  {true, {"-h"}},  {true, {"--seed", "3", "-h"}}};
    for (const auto& [isBuilt, arguments] : cases) {
        // The script and what it prints, without the build's script: a build would fail.
        const TemporaryFolder root;
        fs::copy(tree / "play.sh", root.Path() / "play.sh");
        fs::create_directory(root.Path() / "docs");
        // In the cases without a build, this file is the only place from which the script can take
        // the player's help.
        fs::copy(tree / "docs/player-usage.txt", root.Path() / "docs/player-usage.txt");
        if (isBuilt) {
            fs::create_directories(root.Path() / "build/release");
            // The link puts the real player where a release build would, without building
            // anything.
            fs::create_symlink(PlayerProgram(), root.Path() / "build/release/vorplunch");
        }
        std::vector<std::string> command = {root.Path() / "play.sh"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(OutputOf(command), help) << engine::Join(arguments, " ") << (isBuilt ? ", built" : ", not built")
                                           << ": docs/player-usage.txt is what the player prints; write it again with\n"
                                           << "  cmake --build --preset release --target player_usage";
    }
}

TEST(Readme, BuildShAnswersForItsOptionsWithoutABuild) {
    // The script alone, without the script that installs packages, nor presets to build.
    const TemporaryFolder root;
    fs::create_directory(root.Path() / "tools");
    fs::copy(ContentFolder().parent_path() / "tools/build.sh", root.Path() / "tools/build.sh");
    const std::string script = root.Path() / "tools/build.sh";
    for (const char* option : {"--help", "-h"}) {
        const std::string usage = OutputOf({script, option});
        EXPECT_THAT(usage, testing::StartsWith("usage: build.sh PRESET [TARGET...]\n")) << option;
        EXPECT_THAT(usage, HasSubstr("CMAKE_BUILD_PARALLEL_LEVEL=N")) << option;
    }
    // A call without a preset prints the usage too, but must end with status 2, so OutputOf cannot
    // be used here.
    Process withoutPreset({script});
    EXPECT_THAT(withoutPreset.ReadRest(), testing::StartsWith("usage: build.sh"));
    EXPECT_EQ(withoutPreset.Wait(), 2);
}

/// Prints what the store holds under a key, then writes it: the first play on a store finds nothing there.
constexpr std::string_view CountVisit = "print store:Visited\nset store:Visited 1\n";

/// Every store below the folder.
std::vector<fs::path> StoresIn(const fs::path& folder) {
    std::vector<fs::path> stores;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Paths are relative to the folder so that they compare directly with those in the table.
        if (entry.path().filename() == "store.db") stores.push_back(fs::relative(entry.path(), folder));
    }
    return stores;
}

TEST(Readme, ProgressStaysInItsFolderUntilItIsRemoved) {
    struct Case {
        std::string Environment;
        std::vector<std::string> Options;
        /// Below the test's folder.
        fs::path Store;
    };
    // An empty XDG_DATA_HOME counts as unset and falls back to .local/share under HOME. The --data
    // option wins over the variable, and its folder holds the store directly, without a vorplunch
    // folder in between.
    const Case cases[] = {{"XDG_DATA_HOME=share", {}, "share/vorplunch/store.db"},
                          {"XDG_DATA_HOME=", {}, "home/.local/share/vorplunch/store.db"},
                          {"XDG_DATA_HOME=share", {"--data", "own"}, "own/store.db"}};
    for (const auto& [environment, options, store] : cases) {
        const TemporaryFolder folder;
        // The -C option makes env start the player inside the temporary folder, so the relative
        // HOME, share and own all resolve below it and the user's own progress is untouched.
        std::vector<std::string> command = {
            "env",  "-C",         folder.Path(), environment, "HOME=home", PlayerProgram(),
            "flow", "--headless", "--seed",      "1",         "--script",  folder.Write("visit.play", CountVisit)};
        command.insert(command.end(), options.begin(), options.end());
        EXPECT_THAT(OutputOf(command), testing::StartsWith("null\n")) << environment;
        // The list must hold exactly this store, so a second one written elsewhere below the
        // folder fails as well.
        EXPECT_THAT(StoresIn(folder.Path()), ElementsAre(store)) << environment;
        // The second run of the same command finds the 1 that the first one stored.
        EXPECT_THAT(OutputOf(command), testing::StartsWith("1\n")) << environment;
        // Removing the store's whole folder must be enough to start afresh: the next run prints
        // null again and has to create the folder anew.
        fs::remove_all((folder.Path() / store).parent_path());
        EXPECT_THAT(OutputOf(command), testing::StartsWith("null\n")) << environment;
    }
}

}  // namespace
}  // namespace test
