#pragma once

#include "core/util/ui_utility_hyp.h"
#include "ui/devoptions/developer_options_data.h"
#include "ui/views/validated_input_fields.h"

namespace vantric {

/// A part of the developer menu with a title and perhaps a description.
class DeveloperOptionsTitledView : public engine::Component {
public:
    engine::Ref<engine::TextBase> TitleText;
    engine::Ref<engine::TextBase> DescriptionText;
    /// Active only when there is a description.
    engine::Ref<engine::SceneObject> DescriptionRoot;

protected:
    DeveloperOptionsTitledView() = default;

    void ShowTexts(std::string_view title, std::string_view description) const;

    ENGINE_CLASS(DeveloperOptionsTitledView, engine::Component)
};

/// The page of one feature.
class DeveloperOptionsFeatureView : public DeveloperOptionsTitledView {
public:
    /// The parent of its rows, and what is shown and hidden.
    engine::Ref<engine::Transform> RootTransform;

    void Setup(const DeveloperOptionsDataSO& feature) const { ShowTexts(feature.TitleText, feature.DescriptionText); }

    ENGINE_CLASS(DeveloperOptionsFeatureView, DeveloperOptionsTitledView)
};

/// The row of one property.
class DeveloperOptionsPropertyViewBase : public DeveloperOptionsTitledView {
public:
    /// After the user has edited the value.
    SafeEvent<> OnCurrentValueChanged;

    void Setup(const DevOpsProperty& property);

private:
    virtual void CustomSetup(const DevOpsProperty& property) = 0;

    ENGINE_CLASS(DeveloperOptionsPropertyViewBase, DeveloperOptionsTitledView)
};

/// A row that edits one kind of property and can put back its default. The concrete rows describe its members.
template <class Property>
class DeveloperOptionsPropertyRow : public DeveloperOptionsPropertyViewBase {
public:
    engine::Ref<engine::Button> ResetButton;

protected:
    std::shared_ptr<Property> _property;

private:
    /// Shows the property in the row's control, and only then listens to that.
    virtual void ConnectControl() = 0;
    virtual void Reset() = 0;

    void CustomSetup(const DevOpsProperty& property) override {
        _property = std::dynamic_pointer_cast<Property>(property);
        if (!_property) return engine::Log::Error("This row cannot show a " + property->GetClass().Name(), this);
        UIUtilityHyp::AddTriggerEventPointerDown(*ResetButton, {this, &DeveloperOptionsPropertyRow::Reset});
        ConnectControl();
    }
};

/// A row with a toggle.
class DeveloperOptionsPropertyViewBool : public DeveloperOptionsPropertyRow<DevOpsBool> {
public:
    engine::Ref<engine::Toggle> Toggle;

private:
    void ConnectControl() override;
    void Reset() override;
    void HandleToggled(bool isOn);

    ENGINE_CLASS(DeveloperOptionsPropertyViewBool, DeveloperOptionsPropertyViewBase)
};

/// A row with a colour field. Its edits change the property and are announced to nobody.
class DeveloperOptionsPropertyViewColor : public DeveloperOptionsPropertyRow<DevOpsColor> {
public:
    engine::Ref<vantric::ColorInputField> ColorInputField;

private:
    void ConnectControl() override;
    void Reset() override { ColorInputField->SetCurrentColorExternal(_property->DefaultValue); }
    void HandleColorChanged(engine::Color color) { _property->SetValue(color); }

    ENGINE_CLASS(DeveloperOptionsPropertyViewColor, DeveloperOptionsPropertyViewBase)
};

/// A row with a slider between the property's limits.
template <class Property>
class DeveloperOptionsSliderRow : public DeveloperOptionsPropertyRow<Property> {
public:
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::TextBase> MinValueText;
    engine::Ref<engine::TextBase> MaxValueText;
    engine::Ref<engine::TextBase> CurrentValueText;

private:
    using Number = decltype(Property::CurrentValue);
    using DeveloperOptionsPropertyRow<Property>::_property;
    static constexpr bool IsWhole = std::is_integral_v<Number>;

    virtual std::string TextOf(Number value) const = 0;

    void ConnectControl() override {
        MinValueText->SetText(TextOf(_property->MinimumValue));
        MaxValueText->SetText(TextOf(_property->MaximumValue));
        CurrentValueText->SetText(TextOf(_property->CurrentValue));
        Slider->WholeNumbers = IsWhole;
        Slider->SetMinValue(static_cast<float>(_property->MinimumValue));
        Slider->SetMaxValue(static_cast<float>(_property->MaximumValue));
        Slider->SetValue(static_cast<float>(_property->CurrentValue));
        Slider->OnValueChanged.AddListener(this, &DeveloperOptionsSliderRow::HandleSlid);
    }

    void Reset() override { Slider->SetValue(static_cast<float>(_property->DefaultValue)); }

    void HandleSlid(float value) {
        if constexpr (IsWhole) {
            _property->SetValue(engine::RoundToInt(value));
        } else {
            _property->SetValue(value);
        }
        CurrentValueText->SetText(TextOf(_property->CurrentValue));
        this->OnCurrentValueChanged.Invoke();
    }
};

/// A slider row for a number.
class DeveloperOptionsPropertyViewLimitedFloat : public DeveloperOptionsSliderRow<DevOpsLimitedFloat> {
public:
    int DecimalCount = 2;

private:
    std::string TextOf(float value) const override { return engine::ToFixed(value, DecimalCount); }

    ENGINE_CLASS(DeveloperOptionsPropertyViewLimitedFloat, DeveloperOptionsPropertyViewBase)
};

/// A slider row for a whole number.
class DeveloperOptionsPropertyViewLimitedInt : public DeveloperOptionsSliderRow<DevOpsLimitedInt> {
    std::string TextOf(int value) const override { return engine::ToText(value); }

    ENGINE_CLASS(DeveloperOptionsPropertyViewLimitedInt, DeveloperOptionsPropertyViewBase)
};

}  // namespace vantric
