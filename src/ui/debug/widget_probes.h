#pragma once

#include "engine/canvas/text.h"
#include "engine/device/haptics.h"
#include "ui/views/value_bars.h"

// Components with which a developer tries widgets by hand.
namespace vantric {

/// Steps a mesh text through fonts with the arrow keys.
class TestChangeMeshTextFont : public engine::Component {
public:
    int CurrentFontIndex = 0;
    std::vector<engine::Ref<engine::FontAsset>> FontAssetList;
    engine::Ref<engine::MeshText> Text;

private:
    void EachFrame() override;
    void StepFont(int steps);

    ENGINE_CLASS(TestChangeMeshTextFont, engine::Component)
};

/// Keeps a stacked bar showing a list of values, made positive.
class TestMultipleValueUIBar : public engine::Component {
public:
    engine::Ref<vantric::MultipleValueUIBar> MultipleValueUIBar;
    std::vector<float> ValueList;
    bool CanExecuteInEditMode = false;

private:
    void EachFrame() override;

    ENGINE_CLASS(TestMultipleValueUIBar, engine::Component)
};

/// Keeps a bar of three parts showing three values, made positive.
class TestTripleValueUIBar : public engine::Component {
public:
    engine::Ref<vantric::TripleValueUIBar> TripleValueUIBar;
    engine::Vector3 TestValues = engine::Vector3::One;
    bool CanExecuteInEditMode = false;

private:
    void EachFrame() override;

    ENGINE_CLASS(TestTripleValueUIBar, engine::Component)
};

/// Flips a toggle on request.
class TestToggleView : public engine::Component {
public:
    engine::Ref<engine::Toggle> Toggle;

    void Switch();

    ENGINE_CLASS(TestToggleView, engine::Component)
};

/// Shows the kind of haptic and the delay that two sliders choose. It plays none.
class TestVibrationManagerUI : public engine::Component {
public:
    engine::Ref<engine::TextBase> ModeText;
    engine::Ref<engine::TextBase> ModeDelayText;
    engine::Ref<engine::Slider> ModeSlider;
    engine::Ref<engine::Slider> ModeDelaySlider;
    engine::HapticKind Mode = engine::HapticKind::LightImpact;
    engine::Ref<engine::Component> VibrationManager;

private:
    void BeforeFirstFrame() override;
    void ShowMode(float value);
    void ShowDelay(float seconds);

    ENGINE_CLASS(TestVibrationManagerUI, engine::Component)
};

}  // namespace vantric
