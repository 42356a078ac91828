/*
 * Feeds text, keys and pointer moves to the interface and checks what a text field and an
 * immediate-mode button make of them. The fixture's helpers queue input and then step a frame, as
 * input takes effect during a step.
 */
#include "engine/canvas/immediate.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

/// Counts the clicks on a button near the screen's top left.
class ImmediateClickCounter : public Component {
public:
    int Clicks = 0;

private:
    // The rectangle is measured from the top left, but the pointer from the bottom. On a screen
    // 960 high the button covers y from 920 to 950, hence the 935 used below.
    void EachImmediatePass() override { Clicks += Immediate::Button({10, 10, 200, 30}, "Count"); }

    ENGINE_CLASS(ImmediateClickCounter, Component)
};
ENGINE_DESCRIBE(ImmediateClickCounter)

/// Types, strikes keys and drags on the interface, a frame for each.
class InputControls : public CanvasTest {
protected:
    void Type(std::string_view text) {
        InputFeed::Type(text);
        Step();
    }

    void Strike(Key key) {
        // Down and up arrive before the same frame, so the stroke must be noticed although the key
        // is no longer held.
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step();
    }

    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        Step();
        MovePointer(to);
        Release();
        Step();
    }
};

TEST_F(InputControls, AFieldTakesTypingWhileSelectedAndErasesWholeCharacters) {
    const auto field =
        AddElement("Field", "", R"({"class": "Text", "TakesHits": true}, {"class": "InputField", "Text": "old"})")
            ->GetComponent<InputField>();
    field->SelectsAllOnFocus = true;
    Heard changes(field->OnValueChanged);
    Heard left(field->OnDeselected);
    Type("unheard");
    Click("/UI/Field");
    // Focus selected "old", so the typed text replaces it and raises one change.
    Type("a你好");
    Strike(Key::Backspace);
    Strike(Key::Return);
    Type("unheard");
    EXPECT_THAT(changes.Values(), ElementsAre("a你好", "a你"));
    EXPECT_EQ(field->TextComponent->GetText(), "a你");
    EXPECT_EQ(field->TextComponent->Color(), Color::White);

    field->Allowed = AllowedCharacters::Integer;
    Click("/UI/Field");
    // A minus counts just at the front and the letters are dropped, which leaves "-12".
    Type("-1-x好2");
    // A click on empty screen takes the focus away, the second time after Return did so.
    Drag({5, 5}, {5, 5});
    EXPECT_EQ(field->Text(), "-12");
    EXPECT_EQ(left.Count(), 2);
}

TEST_F(InputControls, AnImmediateButtonIsDrawnForOneFrameAndClickedOnce) {
    const auto counter = Add<ImmediateClickCounter>();
    Step();
    Drag({100, 935}, {100, 935});
    // Neither a press that starts outside nor a release that ends outside may count.
    Drag({100, 500}, {100, 935});
    Drag({100, 935}, {100, 500});
    EXPECT_EQ(counter->Clicks, 1);
    EXPECT_FALSE(FindFirst<Text>());

    const auto colorAtButton = [] { return Drawing::Capture()->Pixel(20, 935); };
    const Color withButton = colorAtButton();
    counter->SetEnabled(false);
    Step();
    EXPECT_NE(colorAtButton(), withButton);
}

}  // namespace
}  // namespace test
