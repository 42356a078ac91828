/*
 * Fills the rows of the developer menu and carries edits from a control to its property. Setup
 * writes the texts, then hands over to the row's own CustomSetup, which for rows built on
 * DeveloperOptionsPropertyRow stores the property and calls ConnectControl. From then on the
 * control's events write to the property through SetValue.
 */
#include "ui/devoptions/developer_options_rows.h"

namespace vantric {

ENGINE_DESCRIBE(DeveloperOptionsTitledView, TitleText, DescriptionText, DescriptionRoot)
ENGINE_DESCRIBE(DeveloperOptionsFeatureView, ENGINE_OWN(RootTransform), Setup)
ENGINE_DESCRIBE(DeveloperOptionsPropertyViewBase)
ENGINE_DESCRIBE(DeveloperOptionsPropertyViewBool, ResetButton, Toggle)
ENGINE_DESCRIBE(DeveloperOptionsPropertyViewColor, ResetButton, ColorInputField)
ENGINE_DESCRIBE(DeveloperOptionsPropertyViewLimitedFloat, ResetButton, Slider, MinValueText, MaxValueText,
                CurrentValueText, DecimalCount)
ENGINE_DESCRIBE(DeveloperOptionsPropertyViewLimitedInt, ResetButton, Slider, MinValueText, MaxValueText,
                CurrentValueText)

void DeveloperOptionsTitledView::ShowTexts(std::string_view title, std::string_view description) const {
    TitleText->SetText(title);
    // The root is switched rather than the text, so whatever else lies under it disappears with an
    // empty description.
    DescriptionRoot->SetActive(!description.empty());
    DescriptionText->SetText(description);
}

void DeveloperOptionsPropertyViewBase::Setup(const DevOpsProperty& property) {
    if (!property) throw engine::Error("a row needs a property");
    ShowTexts(property->TitleText, property->DescriptionText);
    CustomSetup(property);
}

void DeveloperOptionsPropertyViewBool::ConnectControl() {
    Toggle->SetIsOnQuietly(_property->CurrentValue);
    Toggle->OnValueChanged.AddListener(this, &DeveloperOptionsPropertyViewBool::HandleToggled);
}

void DeveloperOptionsPropertyViewBool::Reset() {
    // The property is reset first, because the toggle is then set from its CurrentValue.
    _property->ResetToDefault();
    Toggle->SetIsOn(_property->CurrentValue);
}

void DeveloperOptionsPropertyViewBool::HandleToggled(bool isOn) {
    // Stored before the event is raised, so listeners that read the property see the new value.
    _property->SetValue(isOn);
    OnCurrentValueChanged.Invoke();
}

void DeveloperOptionsPropertyViewColor::ConnectControl() {
    ColorInputField->SetCurrentColorExternal(_property->CurrentValue);
    ColorInputField->OnColorChanged.AddListener(this, &DeveloperOptionsPropertyViewColor::HandleColorChanged);
}

}  // namespace vantric
