#include <csignal>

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

    static Outcome Run(std::vector<std::string> command) {
        Process process(std::move(command));
        std::string output = process.ReadRest();
        return {process.Wait(), std::move(output)};
    }

    std::string SceneOf(std::string_view objects) const {
        return Folder.Write("scene.json", engine::Format(R"({{"objects": [{0}]}})", objects));
    }

    TemporaryFolder Folder;
};

TEST_F(Player, ScriptsReadWriteAndCall) {
    const auto [status, output] = Run(Command(SceneOf(R"(
        {"name": "Big Door v1.2", "position": [1, 0, 0], "children": [{"name": "Flap", "position": [0.1, 2, 0]}],
         "components": [{"class": "GameplayManagerEditorTestBridge"}, {"class": "EnableRandomObject"}]})"),
                                              R"(
        // A comment.
        print /Big Door v1.2/Flap.worldPosition
        expect /Big Door v1.2/Flap.position [0.1, 2, 0]
        expect /Big Door v1.2/Flap.position.y 2.05 0.1
        print #EnableRandomObject.EnabledObject
        set #EnableRandomObject.EnabledObject "./Flap"
        print /Big Door v1.2#EnableRandomObject.EnabledObject
        set store:name "A B"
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

TEST_F(Player, SignalsQuitInOrderAndSave) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process process(
            Command("flow", engine::Format("set store:signal {0}\nprint store:signal\nstep 2000000000", signal)));
        process.ReadLine();
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_EQ(Run(Command("flow", engine::Format("expect store:signal {0}", signal))).Status, 0);
    }
}

TEST_F(Player, EveryCompletedSaveOutlivesAKill) {
    const std::string scene = SceneOf(R"({"components": [{"class": "ExperienceLevelController", "DataManager":
        {"class": "ExperienceLevelDataManagerSOList", "ExperienceLevelThresholdsList": [1000000]}}]})");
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
    const std::string scene = SceneOf(R"({"name": "Idle"})");
    Process first(Command(scene, "print /Idle.name\nstep 2000000000", "first.play"));
    first.ReadLine();
    const auto second = Run(Command(scene, "set store:money 999\nset store:second 1"));
    EXPECT_THAT(second.Output, HasSubstr((Folder.Path() / "data").string() + " is in use by another copy of the game"));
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
