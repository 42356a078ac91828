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
    EXPECT_EQ(process.Wait(), 0) << output;
    return output;
}

/// The long options that `--help` lists, such as "--data".
std::vector<std::string> OptionsOfHelp() {
    std::vector<std::string> options;
    std::istringstream help(OutputOf({PlayerProgram(), "--help"}));
    for (std::string line; std::getline(help, line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] != '-') continue;
        const std::string names = line.substr(start, line.find(' ', start) - start);
        options.push_back(names.substr(names.rfind(',') + 1));
    }
    return options;
}

TEST(Readme, ShowsEveryOptionThatTheHelpLists) {
    const std::vector<std::string> options = OptionsOfHelp();
    EXPECT_THAT(options, testing::IsSupersetOf({"--help", "--data", "--seed"}));
    const std::string readme = ReadFile(ContentFolder().parent_path() / "README.md");
    std::vector<std::string> missing;
    std::ranges::copy_if(options, std::back_inserter(missing),
                         [&](const std::string& option) { return readme.find(option) == std::string::npos; });
    EXPECT_THAT(missing, IsEmpty());
}

/// Prints the health that the store holds. The first play on a store finds none; the second finds what the first left.
constexpr std::string_view UpgradeHealth = R"(print store:CurrentHealthValue
step 1
until /HealthNotice/Panel.active false 130
click /Menu/Screen/Health
)";

TEST(Readme, ProgressStaysInTheDefaultFolderUntilItIsRemoved) {
    struct Case {
        std::string Environment;
        fs::path Store;
    };
    const TemporaryFolder folder;
    const fs::path script = folder.Write("upgrade.play", UpgradeHealth);
    const Case cases[] = {{"XDG_DATA_HOME=" + (folder.Path() / "share").string(), "share/vorplunch/store.db"},
                          {"XDG_DATA_HOME=", "home/.local/share/vorplunch/store.db"}};
    for (const auto& [environment, store] : cases) {
        const std::vector<std::string> command = {
            "env",           environment, "HOME=" + (folder.Path() / "home").string(),
            PlayerProgram(), "vorplunch", "--headless",
            "--seed",        "1",         "--script",
            script};
        EXPECT_THAT(OutputOf(command), testing::StartsWith("0\n")) << environment;
        EXPECT_TRUE(fs::exists(folder.Path() / store)) << environment;
        EXPECT_THAT(OutputOf(command), testing::StartsWith("40\n")) << environment;
        fs::remove_all((folder.Path() / store).parent_path());
        EXPECT_THAT(OutputOf(command), testing::StartsWith("0\n")) << environment;
    }
}

}  // namespace
}  // namespace test
