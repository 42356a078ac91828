/*
 * Drives widgets that hold or show a value through simulated clicks, typing and drags, and
 * compares the texts, colours and reported values. The helpers of ValueWidgets work on an element
 * called Field and build on each other: Retype focuses it and replaces its text, and LeaveField
 * uses a one-point Drag elsewhere to take the focus away. Several tests run through a table of
 * cases on one widget, so a case starts from what the one before left behind unless it is reset.
 */
#include "engine/canvas/dropdown.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "support/canvas_test.h"
#include "ui/views/text_display_provider.h"
#include "ui/views/ui_draggable_int.h"
#include "ui/views/validated_input_fields.h"
#include "ui/views/value_bars.h"

namespace test {
namespace {

using namespace vantric;
using engine::Color;
using engine::Vector2;

/// A canvas for the widgets that hold or show a value: fields, bars, dropdowns and labels.
class ValueWidgets : public CanvasTest {
protected:
    /// An element with a background, a label, an input field and the given component.
    template <class T>
    engine::Ref<T> AddField(const std::string& component) {
        // All components share one object, so a "." in the given component's JSON refers to the
        // image, text or input field beside it.
        return AddElement(
                   "Field", "",
                   R"({"class": "Image"}, {"class": "Text"}, {"class": "InputField", "SelectsAllOnFocus": true},)" +
                       component)
            ->template GetComponent<T>();
    }

    void Retype(std::string_view text) {
        // The click focuses the field, which selects all its text, so what is typed replaces the
        // old content instead of adding to it.
        Click("/UI/Field");
        engine::InputFeed::Type(text);
        Step();
    }

    void Drag(const std::vector<Vector2>& path) {
        // Each point gets its own frame, so the widget sees the path step by step. The release
        // happens at the last point.
        for (const Vector2 point : path) {
            Press(point);
            Step();
        }
        Release();
        Step();
    }

    void LeaveField() { Drag({{5, 5}}); }
};

TEST_F(ValueWidgets, BarsShowRunningShares) {
    const auto bar = Add<MultipleValueUIBar>();
    for (int i = 0; i < 3; ++i) {
        bar->SliderList.push_back(AddElement("Part", "", R"({"class": "Slider"})")->GetComponent<engine::Slider>());
    }
    const auto shown = [&] {
        std::vector<float> values;
        for (const auto slider : bar->SliderList) {
            if (slider->IsActiveAndEnabled()) values.push_back(slider->Value());
        }
        return values;
    };
    // Each slider shows the sum so far over the total: 1, 1, 2 give 1/4, 2/4 and 4/4. A total of
    // zero is shared equally, no values hide all the sliders, and the 9 that has no slider does
    // not count towards the total either.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{1, 1, 2}, {0.25f, 0.5f, 1}}, {{0, 0}, {0.5f, 1}}, {{}, {}}, {{2, 1, 1, 9}, {0.5f, 0.75f, 1}}};
    for (const auto& [values, expected] : cases) {
        bar->SetValues(values);
        EXPECT_EQ(shown(), expected);
    }

    const auto triple = Add<TripleValueUIBar>();
    triple->LeftSlider = bar->SliderList[0];
    triple->MiddleSlider = bar->SliderList[1];
    triple->RightSlider = bar->SliderList[2];
    // The middle slider shows a running share, (1 + 2) / 4, while the right one shows its own 1/4.
    // All zeros count as equal parts, giving 1/3, 2/3 and 1/3.
    triple->SetValues(1, 2, 1);
    EXPECT_THAT(shown(), ElementsAre(0.25f, 0.75f, 0.25f));
    triple->SetValues(0, 0, 0);
    EXPECT_THAT(shown(), ElementsAre(1 / 3.0f, 2 / 3.0f, 1 / 3.0f));
}

TEST_F(ValueWidgets, AColourFieldTakesOnlyColoursAndRestoresItsDigitsWhenLeft) {
    const auto field = AddField<ColorInputField>(R"({"class": "ColorInputField", "InputFieldBGImage": "."})");
    EXPECT_EQ(field->InputField->Text(), "FFFFFF");
    Heard colors(field->OnColorChanged);
    // Four digits are read as a short form with alpha: 0, 0, f, 0 is blue with an alpha of 0. The
    // "z" that follows turns the background red but reports nothing.
    Retype("#00f0");
    EXPECT_EQ(field->CurrentColor, Color::Blue.WithAlpha(0));
    Retype("z");
    EXPECT_EQ(field->InputFieldBGImage->Color(), Color::Red);
    EXPECT_EQ(colors.Count(), 1);

    LeaveField();
    EXPECT_EQ(field->InputField->Text(), "0000FF");
    EXPECT_EQ(field->InputFieldBGImage->Color(), Color::Green);
    field->SetCurrentColorExternal(Color::Blue);
    // The six digits written back on leaving carry no alpha, so the later reports are of opaque
    // blue.
    EXPECT_THAT(colors.Values(), ElementsAre(Color::Blue.WithAlpha(0), Color::Blue, Color::Blue));
}

TEST_F(ValueWidgets, ANumberFieldKeepsItsLastNumberInRange) {
    const auto field =
        AddField<IntInputField>(R"({"class": "IntInputField", "InputFieldBGImage": ".", "MaxValue": 10})");
    Heard numbers(field->OnValueChanged);
    // The good "10" goes first so that there is a number to fall back on. The others are below the
    // range, above it, not a number and too large for a 32-bit int. Each turns the field red, and
    // leaving it restores "10".
    for (const char* text : {"10", "0", "11", "-", "99999999999"}) {
        Retype(text);
        EXPECT_EQ(field->InputFieldBGImage->Color(), std::string(text) == "10" ? Color::Green : Color::Red) << text;
        LeaveField();
        EXPECT_EQ(field->InputField->Text(), "10");
    }
    EXPECT_THAT(numbers.Values(), testing::Each(10));
}

TEST_F(ValueWidgets, ADraggedNumberFollowsDistanceOrAngle) {
    engine::Screen::Resize({1000, 1000});
    const auto number = AddElement("Number", "", R"({"class": "Text", "TakesHits": true},
        {"class": "UIDraggableInt", "Text": ".", "MinimumValue": -200, "MaximumValue": 200})")
                            ->GetComponent<UIDraggableInt>();
    const Vector2 middle{500, 500};
    // The distances fit a unit of 500 pixels, rounded down: 499 gives 0, -250 gives -1, and the
    // diagonal of about 509 gives 1. The angles add up from point to point without rounding, 90 +
    // 45 + 50.71 = 185.71, so passing half a turn causes no jump. Three quarter turns make 270,
    // which is held at the maximum of 200.
    const std::tuple<DistanceType, std::vector<Vector2>, const char*> cases[] = {
        {DistanceType::Horizontal, {middle, {999, 0}}, "0.00"},
        {DistanceType::Horizontal, {middle, {1000, 0}}, "1.00"},
        {DistanceType::Horizontal, {middle, {250, 500}}, "-1.00"},
        {DistanceType::Vertical, {middle, {0, 1000}}, "1.00"},
        {DistanceType::Both, {middle, {860, 860}}, "1.00"},
        {DistanceType::RadialCW, {middle, {500, 600}, {400, 600}, {400, 490}}, "185.71"},
        {DistanceType::RadialCW, {middle, {500, 600}, {400, 500}, {500, 400}}, "200.00"}};
    for (const auto& [mode, path, text] : cases) {
        number->DistanceMode = mode;
        // Every case drags from zero, since a drag adds to the value already there.
        number->ChangeValue(0);
        Drag(path);
        // The pointer moves on after the release, and the number must not follow it any more.
        MovePointer({0, 0});
        Step();
        EXPECT_EQ(number->Text->GetText(), text);
    }
}

TEST_F(ValueWidgets, ADropdownListsItsEntriesAndClosesOnAChoiceOrAPressElsewhere) {
    const auto object = Load(R"({"name": "Size", "components": [
        {"class": "RectTransform", "SizeDelta": [200, 40]}, {"class": "Text", "TakesHits": true},
        {"class": "Dropdown", "CaptionText": ".", "List": "./List", "Item": "./List/Item", "ItemText": "./List/Item"},
        {"class": "DropdownSetup", "DropdownDataList": [{"Text": "Small"}, {"Text": "Large"}]}],
      "children": [{"name": "List", "active": false,
        "components": [{"class": "RectTransform", "Pivot": [0.5, 1], "AnchoredPosition": [0, -20]}],
        "children": [{"name": "Item", "active": false, "components": [
          {"class": "RectTransform"}, {"class": "Text", "TakesHits": true}, {"class": "Button"}]}]}]})");
    object->GetTransform().SetParent(Get<engine::Transform>("/UI"), engine::Keep::LocalPose);
    const auto dropdown = object->GetComponent<engine::Dropdown>();
    Heard choices(dropdown->OnValueChanged);
    Step();
    EXPECT_EQ(dropdown->CaptionText->GetText(), "Small");

    Click("/UI/Size");
    EXPECT_EQ(Get<engine::Text>("/UI/Size/List/Item1")->GetText(), "Large");
    Click("/UI/Size/List/Item1");
    EXPECT_EQ(dropdown->CaptionText->GetText(), "Large");
    Click("/UI/Size");
    // The three children are the Item template and one item for each of the two entries. Items
    // from the first opening would raise the count if they were left behind.
    EXPECT_EQ(dropdown->List->ChildCount(), 3);
    Drag({{5, 5}});
    EXPECT_FALSE(dropdown->IsOpen());
    // Choosing "Large" is the one change reported. The first caption and the closing by a press
    // elsewhere add nothing.
    EXPECT_THAT(choices.Values(), ElementsAre(1));
}

TEST_F(ValueWidgets, AProviderFindsItsLabelAmongItsChildren) {
    Load(R"({"name": "Sink", "components": [{"class": "TextDisplayProviderMesh"}],
             "children": [{"name": "Label", "components": [{"class": "MeshText"}]}]})");
    // The provider is fetched by its base type and has no label set in the JSON, so the text can
    // reach Label only by a search among the children.
    Get<TextDisplayProvider>("/Sink")->SetText("+5");
    EXPECT_EQ(Get<engine::MeshText>("/Sink/Label")->GetText(), "+5");
}

}  // namespace
}  // namespace test
