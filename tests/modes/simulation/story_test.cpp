/*
 * Plays the baker's story through its views and checks what the player would see: lines, faces,
 * questions, colours and camera shots. The tests in Story run single effects or open a view
 * directly, then step time and read alphas, weights and texts. The tests in StoryLevels let a
 * level run its own chain of steps from the first question to the win. Most waits are there for
 * fades, since a view opens and closes over time, and the moment an effect reports itself executed
 * is checked against its delay.
 */
#include "modes/simulation/simulation_camera.h"
#include "modes/simulation/simulation_choice_buttons_view.h"
#include "modes/simulation/simulation_main_controller.h"
#include "modes/simulation/simulation_speech_bubble_view.h"
#include "modes/simulation/simulation_steps.h"
#include "support/click.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;

/// The story mode's views, the baker's story and its camera, with the level started.
class Story : public GameTest {
protected:
    Story() {
        LoadGame(R"({"template": "@simulation/views"}, {"template": "@simulation/baker"},
                    {"name": "Camera", "components": [{"class": "SimulationCamera"}]})");
        StartLevel();
    }
};

// The line has four characters but 12 bytes in UTF-8. Its end must fall between 1.45 s and 1.85 s
// after Execute, the 1 s of _delayNext included; a time counted from the bytes would come out
// longer.
TEST_F(Story, ALineStaysByItsCharactersAndNotItsBytes) {
    const auto line = Add<SimulationSequenceSpeakEffect>(R"("_speechText": "你好你好", "_delayNext": 1)");
    // The character has to be set before Execute, which writes the speaker's name above the line.
    line->GetClass().RequireMember("_character").Set(SelfOf(*line), "/Baker", engine::PathResolver());
    const Heard done(line->OnExecuted);
    line->Execute();
    EXPECT_EQ(Get<engine::TextBase>("/Views/Speech/Bubble/Text")->GetText(),
              "<size=-10><color=#808080>Baker</color></size>\n<color=#B5462AFF>你好你好</color>");
    StepSeconds(1.45f);
    EXPECT_EQ(done.Count(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(done.Count(), 1);
    EXPECT_EQ(Get<engine::CanvasGroup>("/Views/Speech")->Alpha(), 0);
}

// Without text the effect still keeps its delay of 0.5 s: at 0.3 s the scared face is complete and
// the effect is not done, at 0.6 s it is. A story can so use an empty line for a gesture alone.
TEST_F(Story, AnEmptyLineShowsNoBubbleButTheActorStillActs) {
    const auto line = Add<SimulationSequenceSpeakEffect>(
        R"("_speechText": "", "_delayNext": 0.5, "_facialExpression": "@simulation/cues/scared")");
    line->GetClass().RequireMember("_character").Set(SelfOf(*line), "/Baker", engine::PathResolver());
    const Heard done(line->OnExecuted);
    line->Execute();
    StepSeconds(0.3f);
    EXPECT_EQ(Get<engine::CanvasGroup>("/Views/Speech")->Alpha(), 0);
    EXPECT_NEAR(Get<engine::MeshRenderer>("/Baker/Model/Body/Face")->BlendShapeWeight(7), 100, 1e-3);
    EXPECT_EQ(done.Count(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(done.Count(), 1);
}

// Shape 5 belongs to the default expression, at 80, and shape 7 to the scared one, at 100. The
// default must be there without any blend, as nothing has set it since the load.
TEST_F(Story, AFaceTakesItsDefaultAtOnceAndBlendsToTheNext) {
    const auto face = Get<engine::MeshRenderer>("/Baker/Model/Body/Face");
    EXPECT_EQ(face->BlendShapeWeight(5), 80);
    Get<SimulationCharacter>("/Baker")->SetFacialExpression(
        Get<SimulationFacialExpressionDataSO>("@simulation/cues/scared"));
    // No step has run since the call, so a weight above 0 shows that the blend takes its first
    // step within SetFacialExpression itself.
    EXPECT_THAT(face->BlendShapeWeight(7), testing::AllOf(testing::Gt(0), testing::Lt(50)));
    StepSeconds(0.25f);
    EXPECT_NEAR(face->BlendShapeWeight(7), 100, 1e-3);
    EXPECT_NEAR(face->BlendShapeWeight(5), 0, 1e-3);
}

// With time standing still no later frame could bring the blend forward, so a blend time of 0 must
// give the end weights within the call, whatever time has passed.
TEST_F(Story, AnExpressionWithoutBlendTimeTakesItsWeightsInItsFirstStepEvenWhenTimeStands) {
    const auto face = Get<engine::MeshRenderer>("/Baker/Model/Body/Face");
    engine::Time::SetScale(0);
    Step();
    Get<SimulationCharacter>("/Baker")->SetFacialExpression(
        Get<SimulationFacialExpressionDataSO>("@simulation/cues/scared"), 0);
    EXPECT_NEAR(face->BlendShapeWeight(7), 100, 1e-3);
    EXPECT_NEAR(face->BlendShapeWeight(5), 0, 1e-3);
}

// The listener opens the next question while the view is still handling the click on the first.
// The closing of the first must then not close the second, nor may the second lose its listener.
TEST_F(Story, AQuestionAskedFromAnAnswerStaysOpenAndTakesItsOwnAnswer) {
    std::vector<std::string> answers;
    const auto ask = [](const std::vector<SimulationChoiceData>& choices, ChoiceListener then) {
        SimulationChoiceButtonsView::Instance()->Open(choices, std::move(then));
    };
    ask({{"Left", ResponseType::Correct}, {"Right", ResponseType::Incorrect}},
        [&](int, const SimulationChoiceData& choice) {
            answers.push_back(choice.Text);
            ask({{"Again", ResponseType::Correct}},
                [&](int, const SimulationChoiceData& again) { answers.push_back(again.Text); });
        });
    // Gives the view time to open before the click; the other tests that click an answer wait the
    // same 0.6 s.
    StepSeconds(0.6f);
    Click("/Views/Choices/List/Answer 1");
    // Long enough for a close begun by the first answer to finish. The alpha of 1 after it shows
    // that no such close ran against the new question.
    StepSeconds(1);
    EXPECT_EQ(Get<engine::CanvasGroup>("/Views/Choices")->Alpha(), 1);
    // The same path now leads to the button of the second question, since the numbering starts
    // again at 1 with each Open.
    Click("/Views/Choices/List/Answer 1");
    EXPECT_THAT(answers, ElementsAre("Left", "Again"));
    StepSeconds(1);
    EXPECT_EQ(Get<engine::CanvasGroup>("/Views/Choices")->Alpha(), 0);
}

// The buttons are numbered from 1 and the listener is given an index from 0, so a click on "Answer
// 2" is reported as 1. The click on "Answer 1" right after it must add nothing to the list.
TEST_F(Story, OnlyTheFirstClickAnswersAndItShowsTheVerdict) {
    std::vector<int> answers;
    SimulationChoiceButtonsView::Instance()->Open(
        {{"Yes", ResponseType::Correct}, {"No", ResponseType::Incorrect}},
        [&](int index, const SimulationChoiceData&) { answers.push_back(index); });
    StepSeconds(0.6f);
    Click("/Views/Choices/List/Answer 2");
    Click("/Views/Choices/List/Answer 1");
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(Get<engine::Image>("/Views/Choices/List/Answer 2/Released/Main")->Color().ToHtml(), "FF4765");
    PauseGame();
    EXPECT_FALSE(Get<engine::Canvas>("/Views/Choices")->IsEnabled());
}

// The answer is wrong in every case. The colour is read twice, while the button is held and after
// it is released, because the modes differ in which of the two moments changes it. The forced mode
// shows green even for a wrong answer.
TEST_F(Story, EachModeColoursAWrongAnswerWhenItSays) {
    struct Case {
        const char* Mode;
        const char* Pressed;
        const char* Clicked;
    };
    // The main colour of the released layer: the default blue, the wrong red or the right green.
    const Case cases[] = {{"OnClick", "4FB0FF", "FF4765"},
                          {"OnButtonDown", "FF4765", "FF4765"},
                          {"OnButtonDownForceCorrectColorScheme", "47FF84", "47FF84"},
                          {"None", "4FB0FF", "4FB0FF"}};
    // The mode is set on the template and before Open, because the numbered answers are made from
    // it and take its mode with them.
    const auto answerTemplate = Get<SimulationChoiceButton>("/Views/Choices/List/Answer");
    const std::string answer = "/Views/Choices/List/Answer 1";
    // Finds the image anew at each call, so that it reads the button of the latest Open and not
    // one from an earlier case.
    const auto colour = [&] { return Get<engine::Image>(answer + "/Released/Main")->Color().ToHtml(); };
    for (const Case& each : cases) {
        answerTemplate->GetClass()
            .RequireMember("_colorSchemeChangeMode")
            .Set(SelfOf(*answerTemplate), each.Mode, engine::PathResolver());
        SimulationChoiceButtonsView::Instance()->Open({{"No", ResponseType::Incorrect}}, {});
        StepSeconds(0.6f);
        Press(engine::ClickablePointOf(*Get(answer)));
        Step();
        EXPECT_EQ(colour(), each.Pressed) << each.Mode;
        Release();
        Step();
        EXPECT_EQ(colour(), each.Clicked) << each.Mode;
    }
}

// No step runs after Open or Close, so the fade of 0.5 s has to be skipped: an inactive view jumps
// to its end state. Taking hits must change along with the alpha, or an invisible bubble would
// catch clicks.
TEST_F(Story, AHiddenViewOpensAndClosesAtOnce) {
    const auto view = SimulationSpeechBubbleView::Instance();
    const auto group = Get<engine::CanvasGroup>("/Views/Speech");
    view->GetSceneObject().SetActive(false);
    view->Open(0.5f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->TakesHits);
    view->Close(0.5f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->TakesHits);
}

// After 59 frames the camera is halfway, at 2 + (6 - 2) / 2 = 4, yet B is already done, since it
// waits for its own delay of 0.5 s and not for the glide. After 70 more frames the camera rests at
// B.
TEST_F(Story, AShotGlidesFromTheOneBeforeAndTheStoryDoesNotWaitForIt) {
    Load(R"({"name": "A", "position": [2, 0, 0], "components": [{"class": "SimulationSequenceCameraEffect"}]},
            {"name": "B", "position": [6, 0, 0], "components": [
                {"class": "SimulationSequenceCameraEffect", "_prevCamera": "/A", "_delayNext": 0.5}]})");
    const Heard done(Get<SequenceEffectBase>("/B")->OnExecuted);
    Get<SequenceEffectBase>("/B")->Execute();
    Step(59);
    EXPECT_EQ(done.Count(), 1);
    EXPECT_THAT(Get<engine::Transform>("/Camera")->Position(), IsNear({4, 0, 0}));
    Step(70);
    EXPECT_THAT(Get<engine::Transform>("/Camera")->Position(), IsNear({6, 0, 0}));
}

/// Two levels of one story: a question whose answer asks another, whose answer wins.
class StoryLevels : public GameTest {
protected:
    StoryLevels() {
        // The level enters its chain at the step with the ID "start". From there each choice names
        // the effect that follows: Ask leads to Again, Again to Win, and Win ends the level as
        // won. The success event switches Flag off, which gives the test a trace that the event
        // was raised.
        WriteContent("test/story.json", R"({"name": "Story", "components": [
            {"class": "SimulationLevelController",
             "_onLevelSuccess": [{"target": "./Flag", "set": "active", "args": [false]}]},
            {"class": "GoToSequenceStepIDEffect", "_compositeEffect": "./Steps", "_sequenceEffectStepID": "start"}],
          "children": [{"name": "Flag"}, {"name": "Steps", "components": [
              {"class": "CompositeEffect", "_showLog": false, "_cacheInEnable": true, "_setupInEnable": true}],
            "children": [
              {"name": "Ask", "components": [{"class": "SimulationSequenceChoiceEffect", "_id": "start",
                 "_choices": [{"Text": "Ask again", "NextEffect": "../Again"}]}]},
              {"name": "Again", "components": [{"class": "SimulationSequenceChoiceEffect",
                 "_choices": [{"Text": "Win", "NextEffect": "../Win"}]}]},
              {"name": "Win", "components": [{"class": "SimulationSequenceEndLevelEffect", "_win": true}]}]}]})");
        // Both levels use the same template, so the name of the level's object is what tells them
        // apart.
        LoadGame(
            R"({"template": "@simulation/views"}, {"name": "Camera", "components": [{"class": "SimulationCamera"}]},
                    {"name": "Stories", "components": [{"class": "SimulationMainController"}]})",
            R"({"LevelData": [{"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/story"}},
                                   {"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/story"}}]})");
        StartLevel();
    }

    static std::string CurrentLevelName() {
        return Get<SimulationMainController>("/Stories")->CurrentLevel()->GetSceneObject().Name();
    }
};

TEST_F(StoryLevels, AQuestionAskedByAnAnswerStaysOpenAndTheLastStepWins) {
    EXPECT_EQ(CurrentLevelName(), "Level 1");
    StepSeconds(0.6f);
    Click("/Views/Choices/List/Answer 1");
    // The first question would have faded out by now if its answer had closed the view; the alpha
    // and the label show that the second one stands in its place.
    StepSeconds(1);
    EXPECT_EQ(Get<engine::CanvasGroup>("/Views/Choices")->Alpha(), 1);
    EXPECT_EQ(Get<engine::TextBase>("/Views/Choices/List/Answer 1/Label")->GetText(), "Win");
    Click("/Views/Choices/List/Answer 1");
    EXPECT_TRUE(Manager().IsGameWon());
    EXPECT_FALSE(Get("/Level 1/Flag")->IsActiveSelf());

    LeaveResult();
    Step();
    EXPECT_EQ(CurrentLevelName(), "Level 2");
    // Inactive objects are counted too, so the first level must be destroyed and not just hidden
    // when the second begins.
    EXPECT_EQ(engine::FindAll<SimulationLevelController>(engine::Inactive::Include).size(), 1u);
}

}  // namespace
}  // namespace test
