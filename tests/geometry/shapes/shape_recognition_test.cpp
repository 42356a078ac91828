/*
 * Draws strokes with a simulated pointer and checks which shapes are recognised, which points are
 * kept and which pixels are set. The input controller collects points into strokes and reports
 * them; the recogniser scales them into a small grid and compares that with the stored shapes.
 * `Draw` steps after every press and release, because the controller reads the pointer once a
 * frame. The last two tests call the recogniser directly.
 */
#include "../geometry_test.h"
#include "geometry/shapes/shape_recognize_texture_controller.h"

namespace test {
namespace {

/// A recogniser listening to the pointer, and strokes drawn with it.
class ShapeRecognitionTest : public SceneTest {
public:
    ShapeRecognitionTest() {
        Recognizer->InputController = Input;
        // The step comes after the assignment, so the recogniser already has its input when it
        // starts.
        Step();
    }

    void Draw(std::initializer_list<Vector2> points) {
        for (const Vector2 point : points) {
            Press(point);
            Step();
        }
        Release();
        Step();
    }

    // The order of these members matters: the listeners below bind to events of `Recognizer`, so
    // it has to be constructed before them.
    Ref<ShapeRecognizeInputController> Input = Add<ShapeRecognizeInputController>(R"("SelfUpdate": true)");
    Ref<ShapeRecognizeTextureController> Recognizer = Add<ShapeRecognizeTextureController>(R"(
        "TextureSize": 3, "PixelPadding": 1,
        "QuitMeasureThresholdPercentage": 0.5, "DataSOList": [
            {"Name": "Wrong size", "Pixels": [1]},
            {"Name": "Blank", "Pixels": [0, 0, 0, 0, 0, 0, 0, 0, 0]},
            {"Name": "Plus", "Pixels": [0, 1, 0, 1, 1, 1, 0, 1, 0]},
            {"Name": "Cross", "Pixels": [1, 0, 1, 0, 1, 0, 1, 0, 1]}])");
    Heard<std::string> Recognized{Recognizer->OnMeasureFinishSuccess};
    Heard<> Failed{Recognizer->OnMeasureFinishFail};
};

TEST_F(ShapeRecognitionTest, DrawingsAreRecognisedWhereverAndHoweverLargeTheyAre) {
    Draw({{100, 100}, {300, 300}});
    EXPECT_THAT(Recognized.Values(), IsEmpty());
    Draw({{100, 300}, {300, 100}});
    // The cross has been found and cleared by now. From here strokes are kept, so the plus can
    // still be read from the texture below.
    Input->AutoClearOnDetect = false;
    // The plus is 40 pixels wide where the cross was 200, and lies elsewhere on the screen.
    Draw({{400, 520}, {440, 520}});
    Draw({{420, 500}, {420, 540}});
    EXPECT_THAT(Recognized.Values(), ElementsAre("Cross", "Plus"));
    EXPECT_EQ(Logged(R"(Best measure: 1 shape="Plus")"), 1);
    EXPECT_EQ(Recognizer->Texture()->Pixel(1, 0), engine::Color::White);
    EXPECT_EQ(Recognizer->Texture()->Pixel(0, 0), engine::Color::Black);
}

TEST_F(ShapeRecognitionTest, TapsShortStepsAndSharpTurnsAreLeftOut) {
    Draw({{100, 100}});
    EXPECT_EQ(Input->CurrentStrokeCount, 0);
    Draw({{100, 100}, {105, 100}, {200, 100}, {300, 161}, {300, 45}});
    // (105, 100) is only 5 pixels from the point before it. At (300, 161) the line would turn by
    // about 121 degrees, so that point gives way to the next one.
    EXPECT_THAT(Input->CurrentPointList, ElementsAre(Vector2{100, 100}, Vector2{200, 100}, Vector2{300, 45}));
}

TEST_F(ShapeRecognitionTest, LeavingTheAreaEndsTheStrokeOnce) {
    Load(R"({"name": "Board", "position": [0, 0, 5], "components": [{"class": "BoxCollider", "IsTrigger": true}]})");
    Input->UseTriggerArea = true;
    Input->TriggerAreaCamera = Add<engine::Camera>();
    Heard finished(Input->OnStrokeFinished);
    // The third point misses the board and ends the stroke. Coming back with the pointer still
    // down adds no points, and the release does not finish it again.
    Draw({{270, 480}, {300, 480}, {530, 480}, {300, 480}});
    EXPECT_THAT(finished.Values(), ElementsAre(true));
    EXPECT_EQ(Input->CurrentPointList.size(), 2u);
}

TEST_F(ShapeRecognitionTest, LinesAndThePenStayInsideTheGrid) {
    Recognizer->TextureSize = 4;
    Recognizer->BresenhamLine(0, 0, 3, 1);
    Recognizer->SetPixel(4, 0);
    // The line covers (0, 0), (1, 0), (2, 1) and (3, 1), stored row by row. Unchecked, x = 4 would
    // wrap round to the first pixel of the second row.
    EXPECT_THAT(Recognizer->CurrentPixels, ElementsAre(1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    Recognizer->OnClear();
    Recognizer->PixelPadding = 2;
    Recognizer->SetPixel(0, 0);
    // A wider pen spreads from the corner; the part that falls off the grid is cut away.
    EXPECT_THAT(Recognizer->CurrentPixels, ElementsAre(1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(ShapeRecognitionTest, NoStrokesADotAndNoReferencesAllFail) {
    Recognizer->OnStrokeCalculate();
    EXPECT_EQ(Logged("No strokes"), 1);
    // Two equal points have no extent, so scaling them to the grid must not divide by zero.
    Input->CurrentPointList = {{5, 5}, {5, 5}};
    Recognizer->OnStrokeFinished(true);
    Recognizer->OnStrokeCalculate();
    Recognizer->DataSOList.clear();
    // With a threshold of 0 any candidate would pass, so this failure comes from the empty list
    // alone.
    Recognizer->FinalMeasureThreshold = 0;
    Recognizer->OnStrokeCalculate();
    EXPECT_EQ(Failed.Count(), 3);
}

}  // namespace
}  // namespace test
