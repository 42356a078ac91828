#include <csignal>
#include <regex>

#include "player/player.h"
#include "support/odd_files.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace test {
namespace {

/// Runs the real program.
class Player : public testing::Test {
protected:
    /// What a run came to: its exit status and what it printed.
    struct Outcome {
        int Status = 0;
        std::string Output;
    };

    /// A program that is still running may not have read its script yet: one started beside it needs another `file`.
    std::vector<std::string> Command(const std::string& scene, std::string_view script,
                                     const std::string& file = "test.play") const {
        const std::string scriptFile = Folder.Write(file, script);
        return {PlayerProgram(), scene, "--headless", "--data", Folder.Path() / "data", "--script", scriptFile};
    }

    /// The player on a scene, a data folder and a script that may each be anything.
    static std::vector<std::string> CommandOn(const std::string& scene, const std::string& data,
                                              const std::string& script) {
        return {PlayerProgram(), scene, "--headless", "--data", data, "--script", script};
    }

    /// Ends the command with a signal if it has not ended within half a minute, and kills it a second later: a run
    /// that waits for good must not hold the tests.
    static std::vector<std::string> WithinAWhile(std::vector<std::string> command) {
        command.insert(command.begin(), {"timeout", "-k", "1", "30"});
        return command;
    }

    static Outcome Run(std::vector<std::string> command) {
        Process process(std::move(command));
        std::string output = process.ReadRest();
        return {process.Wait(), std::move(output)};
    }

    std::string SceneOf(std::string_view objects) const {
        return Folder.Write("scene.json", engine::Format(R"({{"objects": [{0}]}})", objects));
    }

    /// A scene in which `call #ExperienceLevelController.AddExperience [N]` saves the store.
    std::string SavingScene() const {
        return SceneOf(R"({"components": [{"class": "ExperienceLevelController", "DataManager":
            {"class": "ExperienceLevelDataManagerSOList", "ExperienceLevelThresholdsList": [1000000]}}]})");
    }

    TemporaryFolder Folder;
};

TEST_F(Player, ScriptsReadWriteAndCall) {
    const auto [status, output] = Run(Command(SceneOf(R"(
        {"name": "Big Door v1.2", "position": [1, 0, 0], "children": [{"name": "Flap", "position": [0.1, 2, 0]}],
         "components": [{"class": "GameplayManagerEditorTestBridge"}, {"class": "EnableRandomObject"}]})"),
                                              R"(
        // A comment.
        set store:name "A B"
        print /Big Door v1.2/Flap.worldPosition
        expect /Big Door v1.2/Flap.position [0.1, 2, 0]
        expect /Big Door v1.2/Flap.position.y 2.05 0.1
        print #EnableRandomObject.EnabledObject
        set #EnableRandomObject.EnabledObject "./Flap"
        print /Big Door v1.2#EnableRandomObject.EnabledObject
        expect store:name "A B"
        print store:none
        key LeftShift down
        until #GameplayManagerEditorTestBridge.IsComboKeyValid true 1
        print #GameplayManagerEditorTestBridge.WinKey
        call @flow/levels.name)"));
    EXPECT_EQ(output, "[1.1,2,0]\nnull\n\"/Big Door v1.2/Flap\"\nnull\n\"W\"\n\"levels\"\n");
    EXPECT_EQ(status, 0);
}

TEST_F(Player, AFailingLineIsNamedAndEndsTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect #LivesController.InitialLives 4",
         "test.play:2: expect #LivesController.InitialLives 4: expected 4, found 3"},
        {"until #GameplayManager.IsInGameplay true 5", "5 frames passed: expected true, found false"},
        {"until #GameplayManager.IsInGameplay true 1", "1 frame passed: expected true, found false"},
        {"print /Nowhere.active", "there is no object at"},
        {"set #LivesController.HasAllLives true", "cannot be written"},
        {"call #LivesController.SetNewLives [\"x\"]", "cannot be called with"},
        {"step many", "is not a number"},
        {"step", "test.play:2: step: the number of frames is missing"},
        {"dance", "unknown command"}};
    for (const auto& [line, message] : cases) {
        const auto [status, output] = Run(Command("flow", engine::Format("step 1\n{0}\nprint /Game.name", line)));
        EXPECT_THAT(output, testing::AllOf(HasSubstr(message), testing::Not(HasSubstr("\"Game\""))));
        EXPECT_EQ(status, 1) << line;
    }
}

// A script's line was echoed raw and whole, and a printed text could hold what acts on the terminal.
// A script saved with a byte-order mark failed at its first command.
TEST_F(Player, AScriptReadsAlikeWithAByteOrderMarkAndEveryLineEnd) {
    for (const std::string head : {"", "\xEF\xBB\xBF"}) {
        for (const std::string end : {"\n", "\r\n", "\r"}) {
            const std::string script =
                head + "print /Game.name" + end + "// A comment." + end + "step 1" + end + "print store:none" + end;
            const auto [status, output] = Run(Command("flow", script));
            EXPECT_EQ(output, "\"Game\"\nnull\n") << testing::PrintToString(script);
            EXPECT_EQ(status, 0) << testing::PrintToString(script);

            const auto failed = Run(Command("flow", head + "step 1" + end + end + "dance" + end));
            EXPECT_THAT(failed.Output, HasSubstr("test.play:3: dance: unknown command")) << testing::PrintToString(end);
        }
    }
}

// A number that no double holds stopped the JSON parser before a line could be named.
TEST_F(Player, ANumberAScriptCannotHoldIsShownAsWrittenOnItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"set store:size 1e400",
         "test.play:2: set store:size 1e400: the number \"1e400\" at line 1, column 1 is beyond"},
        {"call #LivesController.SetNewLives [-1e400]",
         "test.play:2: call #LivesController.SetNewLives [-1e400]: the "
         "number \"-1e400\" at line 1, column 2 is beyond what 64 bits"},
        {"call #LivesController.SetNewLives [-9223372036854775809]",
         "expected a whole number that fits 64 bits, found -9223372036854775809"},
        {"expect store:none 18446744073709551616", "expected 18446744073709551616, found null"}};
    for (const auto& [line, message] : cases) {
        const auto [status, output] = Run(Command("flow", engine::Format("step 1\n{0}\nprint /Game.name", line)));
        EXPECT_THAT(output, testing::AllOf(HasSubstr(message), testing::Not(HasSubstr("\"Game\""))));
        EXPECT_EQ(status, 1) << line;
    }
}

TEST_F(Player, WhatAScriptEchoesAndPrintsHidesNothingInOneShortLine) {
    const std::string line = "dance A\x1B[31mRED\xC2\x85\xE2\x80\xAE\x7F" + std::string(1'000'000, 'x');
    const auto [status, output] =
        Run(Command("flow", "set store:name \"A\\u0085\\u202eB\\u001b\\u200e\"\nprint store:name\n" + line));
    EXPECT_THAT(output, HasSubstr("\"A\\u0085\\u202eB\\u001b\\u200e\"\n"));
    EXPECT_THAT(output, HasSubstr("test.play:3: dance A\\x1b[31mRED\\u0085\\u202e\\x7f" + std::string(62, 'x') +
                                  "… (1000021 bytes): unknown command \"dance\"\n"));
    EXPECT_LT(output.size(), 1000u);
    EXPECT_EQ(status, 1);
}

// A script of a very long path lost its line's number and cause to the cut of the log's line, and a line break in its
// path broke the message in two.
TEST_F(Player, TheScriptsPathIsShownShortAndOnOneLineBeforeTheFailingLine) {
    const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(200, 'f');
    const std::pair<std::string, std::string> cases[] = {
        {deep + "/" + deep + "/test.play", ""},
        {"a\nb/test.play", "a\\nb/test.play"},
        {"a\x1B[31m\xE2\x80\xAE/test.play", "a\\x1b[31m\\u202e/test.play"}};
    for (const auto& [file, shownEnd] : cases) {
        const std::string script = Folder.Write(file, "step 1\ndance");
        const auto [status, output] =
            Run({PlayerProgram(), "flow", "--headless", "--data", Folder.Path() / "data", "--script", script});
        const std::string shown =
            script.size() > engine::LongestPath
                ? script.substr(0, engine::LongestPath) + engine::Format("… ({0} bytes)", script.size())
                : script.substr(0, script.size() - file.size()) + shownEnd;
        EXPECT_THAT(output, HasSubstr("error: " + shown + ":2: dance: unknown command \"dance\"\n")) << script.size();
        EXPECT_EQ(output.find('\x1B'), std::string::npos);
        EXPECT_EQ(status, 1);
    }
}

// The option parser's errors wrote the arguments raw: colours, a turned direction and line breaks reached the terminal.
TEST_F(Player, AnOptionErrorShowsTheArgumentsEscapedOnOneLine) {
    const std::string hostile = "\x1B[31mRED\xE2\x80\xAE\n\x07";
    const std::string escaped = "\\x1b[31mRED\\u202e\\n\\x07";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--seed", hostile}, "--seed = " + escaped},
        {{"--size", hostile}, "--size: expected WxH"},
        {{"--bogus" + hostile}, "--bogus" + escaped},
        {{"flow", "extra" + hostile}, "extra" + escaped},
        {{"--headless=" + hostile}, escaped},
        {{"--seed", "1", "--seed"}, "--seed"},
        {{"--seed", std::string(100'000, '7') + hostile}, "7… (100041 bytes)\n"}};
    for (const auto& [arguments, message] : cases) {
        std::vector<std::string> command = {PlayerProgram(), "--headless", "--data", Folder.Path() / "data"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto [status, output] = Run(command);
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_THAT(output, testing::EndsWith("\nRun with --help for more information.\n"));
        EXPECT_EQ(std::ranges::count(output, '\n'), 2) << output;
        EXPECT_EQ(output.find_first_of("\x1B\x07"), std::string::npos) << message;
        EXPECT_EQ(output.find("\xE2\x80\xAE"), std::string::npos) << message;
        EXPECT_EQ(status, 2) << message;
    }
}

TEST_F(Player, TheExitStatusTellsCaughtErrorsFromBadInput) {
    EXPECT_EQ(Run(Command(SceneOf(R"({"components": [{"class": "LivesBridge"}]})"), "step 1")).Status, 1);
    EXPECT_EQ(Run(Command(SceneOf(R"({"components": [)"), "")).Status, 2);
    EXPECT_EQ(Run(Command("no-such-scene", "")).Status, 2);
    EXPECT_EQ(Run({PlayerProgram(), "flow", "--headless", "--size", "0x5"}).Status, 2);
    EXPECT_EQ(Run({PlayerProgram(), "flow", "--headless", "--script", "/no/such.play"}).Status, 2);
}

TEST_F(Player, AScriptThatCannotBeOpenedIsTold) {
    const std::pair<std::string, std::string> cases[] = {
        {"/no/such.play", "/no/such.play: the script does not exist"},
        {Folder.Path().string(), Folder.Path().string() + ": the script cannot be read"}};
    for (const auto& [script, message] : cases) {
        const auto [status, output] = Run({PlayerProgram(), "flow", "--headless", "--script", script});
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_EQ(status, 2);
    }
}

TEST_F(Player, APathThatCannotBeExaminedIsToldWhereverItIsNamed) {
    const std::string file = Folder.Write("file", "bytes");
    std::filesystem::create_symlink("loop", Folder.Path() / "loop");
    const std::pair<std::string, std::string> paths[] = {
        {Folder.Path() / std::string(5000, 'a'), "File name too long"},
        {file + "/inside", "Not a directory"},
        {Folder.Path() / "loop/inside", "Too many levels of symbolic links"}};
    const std::string data = Folder.Path() / "data";
    const std::string step = Folder.Write("step.play", "step 1");
    for (const auto& [path, reason] : paths) {
        const std::string screenshot = Folder.Write("screenshot.play", "step 1\nscreenshot " + path + ".png");
        const std::tuple<std::vector<std::string>, std::string, int> cases[] = {
            {CommandOn("flow", data, path), "the script cannot be read: " + reason, 2},
            {CommandOn("flow", path, step), "the data folder cannot be used: " + reason, 2},
            {CommandOn(path + ".json", data, step), ": cannot be read: " + reason, 2},
            {CommandOn("flow", data, screenshot), ": cannot be written: " + reason, 1}};
        for (const auto& [command, message, status] : cases) {
            const auto outcome = Run(command);
            EXPECT_THAT(outcome.Output, testing::AllOf(HasSubstr(message), testing::Not(HasSubstr("terminate"))));
            EXPECT_EQ(outcome.Status, status) << message;
        }
    }
}

TEST_F(Player, AFileWhereAFolderIsWantedAndTheReverseAreTold) {
    const std::string file = Folder.Write("file", "bytes");
    const std::string folder = Folder.Path();
    const std::string data = Folder.Path() / "data";
    const std::string step = Folder.Write("step.play", "step 1");
    const std::string screenshot = Folder.Write("screenshot.play", "step 1\nscreenshot " + folder);
    const std::tuple<std::vector<std::string>, std::string, int> cases[] = {
        {CommandOn("flow", file, step), file + ": the data folder is not a folder", 2},
        {CommandOn(folder, data, step), folder + ": cannot be read", 2},
        {CommandOn("flow", data, screenshot), folder + ": cannot be written: it is a folder", 1}};
    for (const auto& [command, message, status] : cases) {
        const auto outcome = Run(command);
        EXPECT_THAT(outcome.Output, HasSubstr(message));
        EXPECT_EQ(outcome.Status, status) << message;
    }
}

TEST_F(Player, ADataFolderThatCanHoldNoStoreIsRefused) {
    const std::string step = Folder.Write("step.play", "set store:money 5\nstep 1");
    const std::string part(200, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"", "--data names no folder"},
        {Folder.Path() / part / part / part, "the data folder cannot be used: the path is too long for the store"}};
    for (const auto& [data, message] : cases) {
        const auto outcome = Run(CommandOn("flow", data, step));
        EXPECT_THAT(outcome.Output, HasSubstr(message));
        EXPECT_EQ(outcome.Status, 2) << message;
    }
}

// The scene, the script and a screenshot's target were opened before they were looked at: a FIFO held the run for
// good, and a signal could not end it. /dev/zero as the scene was read until memory ran out and the program aborted;
// as the script, it ran out of memory and ended with 0, as a 4 GB script did, as if it had been played.
TEST_F(Player, APathThatNamesNoFileOrTooLargeAFileIsRefusedAtOnceWithItsReason) {
    const std::string data = Folder.Path() / "data";
    const std::string step = Folder.Write("step.play", "step 1");
    const auto screenshotOf = [&](const std::string& target) {
        return Folder.Write(engine::Format("screenshot{0}.play", std::hash<std::string>()(target)),
                            "step 1\nscreenshot " + target);
    };
    // The command, the message, and the exit status.
    std::vector<std::tuple<std::vector<std::string>, std::string, int>> cases = {
        {CommandOn("/dev/zero", data, step), "/dev/zero: cannot be read: it is a character device", 2},
        {CommandOn("flow", data, "/dev/zero"), "/dev/zero: the script cannot be read: it is a character device", 2},
        {CommandOn("flow", data, screenshotOf("/dev/null")), "/dev/null: cannot be written: it is a character device",
         1}};
    for (const auto& [path, reason] : MakeOddFiles(Folder.Path() / "scenes", ".json")) {
        cases.push_back({CommandOn(path, data, step), path.string() + ": cannot be read: " + reason, 2});
    }
    for (const auto& [path, reason] : MakeOddFiles(Folder.Path() / "scripts", ".play")) {
        cases.push_back({CommandOn("flow", data, path), path.string() + ": the script cannot be read: " + reason, 2});
    }
    for (const auto& [path, reason] : MakeOddFiles(Folder.Path() / "screenshots", ".png")) {
        // A file of any size is written over.
        if (path.stem() == "large") continue;
        cases.push_back(
            {CommandOn("flow", data, screenshotOf(path)), path.string() + ": cannot be written: " + reason, 1});
    }
    for (const auto& [command, message, status] : cases) {
        const auto outcome = Run(WithinAWhile(command));
        EXPECT_THAT(outcome.Output, testing::AllOf(testing::StartsWith("error: "), HasSubstr(message)));
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << outcome.Output;
        EXPECT_EQ(outcome.Status, status) << message;
    }
}

// Memory that ran out while a scene was built was taken for more when the half-built scene was taken down, and the
// program aborted.
TEST_F(Player, RunningOutOfMemoryWhileLoadingIsRefusedAsBadContent) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot start in a small address space";
#endif
    std::vector<std::string> objects(400'000, R"({"name": "Brick", "position": [1, 2, 3]})");
    const std::string scene = Folder.Write("many.json", "{\"objects\": [" + engine::Join(objects, ",") + "]}");
    const std::string step = Folder.Write("step.play", "step 1");
    const std::string data = Folder.Path() / "data";
    for (const int kilobytes : {200'000, 300'000, 400'000}) {
        const std::string limited = engine::Format("ulimit -v {0} && exec \"$0\" \"$@\"", kilobytes);
        std::vector<std::string> command = CommandOn(scene, data, step);
        command.insert(command.begin(), {"sh", "-c", limited});
        const auto [status, output] = Run(WithinAWhile(command));
        EXPECT_EQ(output, "error: " + scene + ": there is not enough memory to load it\n") << kilobytes;
        EXPECT_EQ(status, 2) << kilobytes;
    }
}

TEST(PlayerAsOrdinaryUser, APathInAFolderThatMayNotBeEnteredIsTold) {
    const TemporaryFolder folder;
    const std::string locked = folder.Write("locked/test.play", "step 1").parent_path();
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {locked + "/test.play", "", "the script cannot be read: Permission denied"},
        {"", locked, "the data folder cannot be used: Permission denied"},
        {"", locked + "/data", "the data folder cannot be used: Permission denied"}};
    for (const auto& [script, data, message] : cases) {
        const auto play = [&] {
            BecomeOrdinaryUser();
            const player::PlayerOptions options{.World = {.DataFolder = data}, .Script = script, .IsHeadless = true};
            std::_Exit(static_cast<int>(player::Play(options)));
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(2), message);
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(Player, AnEnumerationNumberThatNamesNoValueIsRefused) {
    const auto scene = [&](std::string_view bodyType) {
        return SceneOf(engine::Format(R"({{"name": "Ball", "components": [{{"class": "Rigidbody2D", "BodyType": {0}}},
            {{"class": "CircleCollider2D"}}]}})",
                                      bodyType));
    };
    const std::string cause = "Rigidbody2D.BodyType: expected one of Dynamic, Kinematic, Static, found 12345";

    const auto inContent = Run(Command(scene("12345"), "step 3"));
    EXPECT_THAT(inContent.Output, HasSubstr("scene.json: /Ball: " + cause));
    EXPECT_EQ(inContent.Status, 2);

    const auto inScript = Run(Command(scene("1"), "set /Ball#Rigidbody2D.BodyType 12345\nstep 3"));
    EXPECT_THAT(inScript.Output, HasSubstr("expected one of Dynamic, Kinematic, Static, found 12345"));
    EXPECT_EQ(inScript.Status, 1);
}

TEST_F(Player, StoreLinesAtTheHeadOfAScriptComeBeforeTheScene) {
    const std::string audio = SceneOf(R"({"components": [{"class": "AudioManager"}]})");
    // The scenes' objects read these keys as they are made; the first line sees the store as the last run left it.
    const std::tuple<std::string, std::string, std::string> cases[] = {{"flow", R"(
            print store:PPKey_CurrentLevel
            set store:PPKey_CurrentLevel 3
            expect #LevelManager.CurrentLevelIndex 3
            step 1
            print store:PPKey_CurrentLevel)",
                                                                        "null\n3\n"},
                                                                       {audio, R"(
            // The volume.
            set store:PPKey_Volume 0.25
            expect store:PPKey_Volume 0.25
            print #AudioManager.CurrentVolume)",
                                                                        "0.25\n"}};
    for (const auto& [scene, script, output] : cases) {
        const auto outcome = Run(Command(scene, script));
        EXPECT_EQ(outcome.Output, output);
        EXPECT_EQ(outcome.Status, 0) << scene;
    }
}

TEST_F(Player, AStoreWriteBetweenTheSceneAndItsFirstFrameIsRefused) {
    const auto refused = Run(Command("flow", "print /Game.name\nset store:PPKey_CurrentLevel 3\nstep 1"));
    EXPECT_THAT(refused.Output, HasSubstr("test.play:2: set store:PPKey_CurrentLevel 3: the scene has read the store"));
    EXPECT_EQ(refused.Status, 1);
    // Once the game runs, a write reaches it as the game's own would.
    const auto running = Run(Command("flow", "step 1\nset store:PPKey_CurrentLevel 3\nprint store:PPKey_CurrentLevel"));
    EXPECT_EQ(running.Output, "3\n");
    EXPECT_EQ(running.Status, 0);
}

/// A copy of a runner's or grid's scene whose first level has another text, made from the shipped one as it stands in
/// JSON by `remake`, which gets the text's lines and the cells' separator.
std::string SceneWithFirstLevel(const TemporaryFolder& folder, const std::string& scene,
                                const std::function<std::string(std::vector<std::string>, std::string)>& remake) {
    std::string levels = ReadFile(ContentFolder() / scene / "levels.json");
    std::smatch text;
    EXPECT_TRUE(std::regex_search(levels, text, std::regex(R"re("LevelDataAreaString":\s*"([^"]*)")re")));
    const std::string separator = text.str(1).find(';') == std::string::npos ? "," : ";";
    levels.replace(text.position(1), text.length(1),
                   remake(engine::Split(engine::ReplaceAll(text.str(1), "\\n", "\n"), '\n'), separator));
    const std::string sceneFile = ReadFile(ContentFolder() / scene / "scene.json");
    return folder.Write(scene + ".json", engine::ReplaceAll(sceneFile, "\"@" + scene + "/levels\"", levels)).string();
}

TEST_F(Player, ALevelTextLargerThanAGameHoldsIsRefusedWhereALargeOnePlays) {
    using Remake = std::function<std::string(std::vector<std::string>, std::string)>;
    const Remake tenTimesLonger = [](std::vector<std::string> lines, const std::string& separator) {
        for (std::string& line : lines) line = engine::Join(std::vector(10, line), separator);
        return engine::Join(lines, "\\n");
    };
    const std::pair<Remake, std::string> tooLarge[] = {
        {[](auto, const std::string& separator) {
             return engine::Join(std::vector<std::string>(500'000, "o"), separator);
         },
         "500000 cells where a level has at most 100000"},
        {[](auto, auto) { return engine::Join(std::vector<std::string>(1'000'000, "o"), "\\n"); },
         "1000000 lanes where a level has at most 100000, 1000000 cells where"}};
    for (const std::string scene : {"lanes", "curvetrack", "tintsprint2", "grid"}) {
        const auto large =
            Run(Command(SceneWithFirstLevel(Folder, scene, tenTimesLonger),
                        "step 5\nclick /Game/Screens/Menu/Play\nuntil #GameplayManager.IsInGameplay true 10\nstep 30"));
        EXPECT_EQ(large.Status, 0) << scene << large.Output;

        for (const auto& [remake, size] : tooLarge) {
            const auto [status, output] = Run(Command(SceneWithFirstLevel(Folder, scene, remake), "step 5"));
            EXPECT_THAT(output, HasSubstr(scene + ".json: /Game: "));
            EXPECT_THAT(output,
                        HasSubstr("LevelData[0].LevelDataSerializable: the level is more than a game holds: " + size));
            EXPECT_EQ(status, 2) << scene;
        }
    }
}

// A level saved with a carriage return before each line feed built nothing of its lines' last cells.
TEST_F(Player, ALevelTextPlaysAlikeWithAByteOrderMarkAndEveryLineEnd) {
    const auto written = [](std::string head, std::string end) {
        return [=](const std::vector<std::string>& lines, auto) { return head + engine::Join(lines, end); };
    };
    const std::string play =
        "step 5\nclick /Game/Screens/Menu/Play\nuntil #GameplayManager.IsInGameplay true 10\nstep 30";
    for (const std::string scene : {"lanes", "curvetrack", "tintsprint2", "grid"}) {
        const std::string plain = Run(Command(SceneWithFirstLevel(Folder, scene, written("", "\\n")), play)).Output;
        for (const auto& [head, end] : {std::pair{"", "\\r\\n"}, {"", "\\r"}, {"\\ufeff", "\\r\\n"}}) {
            const auto [status, output] = Run(Command(SceneWithFirstLevel(Folder, scene, written(head, end)), play));
            EXPECT_EQ(output, plain) << scene << " " << head << end;
            EXPECT_EQ(status, 0) << scene << " " << head << end;
        }
    }
}

TEST_F(Player, SignalsQuitInOrderAndSave) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Process process(
            Command("flow", engine::Format("set store:signal {0}\nprint store:signal\nstep 2000000000", signal)));
        process.ReadLine();
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_EQ(Run(Command("flow", engine::Format("expect store:signal {0}", signal))).Status, 0);
    }
}

TEST_F(Player, ASignalThatTheStarterIgnoresStaysIgnored) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // As nohup, or a shell that starts a job in the background, leaves it to the game.
        const auto previous = std::signal(signal, SIG_IGN);
        Process process(Command("flow", "print store:started\nstep 600\nprint store:finished"));
        std::signal(signal, previous);
        process.ReadLine();
        process.Signal(signal);
        EXPECT_EQ(process.ReadLine(), "null") << "the run ended before its script, on signal " << signal;
        EXPECT_EQ(process.Wait(), 0) << signal;
    }
}

TEST_F(Player, EveryCompletedSaveOutlivesAKill) {
    const std::string scene = SavingScene();
    const std::string print = "print store:ExperienceLevel_Experience\n";
    std::string saveOnAndOn;
    for (int i = 0; i < 50'000; ++i) saveOnAndOn += "call #ExperienceLevelController.AddExperience [1]\n" + print;

    for (const int savesBeforeKill : {1, 37, 1500}) {
        Process process(Command(scene, saveOnAndOn));
        std::string lastSaved;
        for (int i = 0; i < savesBeforeKill; ++i) lastSaved = process.ReadLine().value();
        process.Signal(SIGKILL);
        while (const auto line = process.ReadLine()) lastSaved = *line;
        EXPECT_EQ(process.Wait(), -SIGKILL);
        EXPECT_GE(engine::ParseInt(Run(Command(scene, print)).Output), engine::ParseInt(lastSaved));
    }
}

TEST_F(Player, ASecondCopyOnTheSameDataFolderSavesNothing) {
    const std::string scene = SavingScene();
    const std::string experience = "store:ExperienceLevel_Experience";
    Process first(
        Command(scene, "call #ExperienceLevelController.AddExperience [5]\nprint " + experience + "\nstep 2000000000",
                "first.play"));
    first.ReadLine();
    const auto before = Snapshot(Folder.Path() / "data");
    const auto second = Run(Command(scene, "expect " + experience + " 5\nset store:money 999\nset store:second 1"));
    EXPECT_THAT(second.Output, HasSubstr((Folder.Path() / "data").string() + " is in use by another copy of the game"));
    EXPECT_EQ(second.Status, 0) << second.Output;
    EXPECT_EQ(Snapshot(Folder.Path() / "data"), before);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(Run(Command(scene, "print store:money\nprint store:second\nset store:money 7")).Output, "null\nnull\n");
    EXPECT_EQ(Run(Command(scene, "print store:money")).Output, "7\n");
}

TEST_F(Player, ClickGoesThroughTheHitTest) {
    const auto [status, output] = Run(Command(SceneOf(R"(
        {"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
            {"name": "Close", "components": [{"class": "RectTransform"}, {"class": "Image"},
                {"class": "Button", "OnClick": [{"target": ".", "set": "active", "args": [false]}]}]}]})"),
                                              "click #Button\nprint /UI/Close.active\nclick /UI/Close"));
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("false"), HasSubstr("/UI/Close is inactive")));
}

}  // namespace
}  // namespace test
