/*
 * Feeds widgets with values that a developer sets by hand. The font stepper reacts to key presses,
 * and the two bar testers push their values again in each frame, so an edit shows without any
 * event. The haptic panel instead listens to its sliders and changes its labels when they move.
 */
#include "ui/debug/widget_probes.h"

#include "core/util/check_index.h"
#include "core/util/ui_utility_hyp.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(TestChangeMeshTextFont, CurrentFontIndex, FontAssetList, Text)
ENGINE_DESCRIBE(TestMultipleValueUIBar, MultipleValueUIBar, ValueList, CanExecuteInEditMode)
ENGINE_DESCRIBE(TestTripleValueUIBar, TripleValueUIBar, TestValues, CanExecuteInEditMode)
ENGINE_DESCRIBE(TestToggleView, ENGINE_OWN(Toggle), Switch)
ENGINE_DESCRIBE(TestVibrationManagerUI, ModeText, ModeDelayText, ModeSlider, ModeDelaySlider, Mode, VibrationManager)

void TestChangeMeshTextFont::EachFrame() {
    if (engine::Input::WasPressed(engine::Key::LeftArrow)) StepFont(-1);
    if (engine::Input::WasPressed(engine::Key::RightArrow)) StepFont(1);
}

void TestChangeMeshTextFont::StepFont(int steps) {
    // Wrapping needs at least one font to wrap around.
    if (!CheckNotEmpty(FontAssetList, "FontAssetList", this)) return;
    const int count = static_cast<int>(FontAssetList.size());
    // With three fonts, stepping left from 0 gives 2 and stepping right from 2 gives 0. An index
    // set out of range by hand is brought back in the same way.
    CurrentFontIndex = engine::WrapIndex(engine::SaturatingAdd(CurrentFontIndex, steps), count);
    Text->Font = FontAssetList[CurrentFontIndex];
}

void TestMultipleValueUIBar::EachFrame() {
    // Works on references, so the stored list itself loses its minus signs.
    for (float& value : ValueList) value = std::abs(value);
    MultipleValueUIBar->SetValues(ValueList);
}

void TestTripleValueUIBar::EachFrame() {
    TestValues = engine::Abs(TestValues);
    TripleValueUIBar->SetValues(TestValues.x, TestValues.y, TestValues.z);
}

void TestToggleView::Switch() {
    UIUtilityHyp::Switch(*Toggle);
}

void TestVibrationManagerUI::BeforeFirstFrame() {
    ModeSlider->OnValueChanged.AddListener(this, &TestVibrationManagerUI::ShowMode);
    ModeDelaySlider->OnValueChanged.AddListener(this, &TestVibrationManagerUI::ShowDelay);
    // The listeners hear later moves; these calls fill the labels for the positions at the start.
    ShowMode(ModeSlider->Value());
    ShowDelay(ModeDelaySlider->Value());
}

void TestVibrationManagerUI::ShowMode(float value) {
    // Rounds to the nearest kind, so 1.6 selects number 2. The cast checks nothing, so the
    // slider's range decides which numbers can come up.
    Mode = static_cast<engine::HapticKind>(engine::RoundToInt(value));
    ModeText->SetText(engine::NameOf(Mode));
}

void TestVibrationManagerUI::ShowDelay(float seconds) {
    ModeDelayText->SetText(engine::ToFixed(seconds, 2));
}

}  // namespace vantric
