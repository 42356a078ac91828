#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Turns a factor, mostly in 0..1, into a look through a curve and a range.
class NormalizedFactorController : public engine::Component {
public:
    bool SetValueOnEnable = true;
    float ValueOnEnable = 0;
    engine::Curve Curve = engine::Curve::EaseInOut();

    /// The value is the range's start plus its length times the curve at `t`, unclamped.
    void UpdateValueByNormalizedFactor(float t);

protected:
    NormalizedFactorController() = default;

private:
    virtual engine::Vector2 Range() const = 0;
    virtual void Apply(float value) = 0;
    void WhenEnabled() override;

    ENGINE_CLASS(NormalizedFactorController, engine::Component)
};

/// The factor sets a canvas group's alpha.
class CanvasGroupNormalizedController : public NormalizedFactorController {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Vector2 ValueRange{0, 1};

private:
    engine::Vector2 Range() const override { return ValueRange; }
    void Apply(float value) override { CanvasGroup->SetAlpha(value); }

    ENGINE_CLASS(CanvasGroupNormalizedController, NormalizedFactorController)
};

/// The factor sets a uniform local scale.
class ScaleNormalizedController : public NormalizedFactorController {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector2 ValueRange{1, 1.5f};

private:
    engine::Vector2 Range() const override { return ValueRange; }
    void Apply(float value) override { Transform->SetLocalScale(engine::Vector3::One * value); }

    ENGINE_CLASS(ScaleNormalizedController, NormalizedFactorController)
};

/// The factor sets a mesh text's font size.
class MeshTextSizeNormalizedController : public NormalizedFactorController {
public:
    engine::Ref<engine::MeshText> Text;
    engine::Vector2 TextSizeRange{50, 75};

private:
    engine::Vector2 Range() const override { return TextSizeRange; }
    void Apply(float value) override { Text->FontSize = value; }

    ENGINE_CLASS(MeshTextSizeNormalizedController, NormalizedFactorController)
};

/// Scales a mesh text's font size from the size that it had when this was last enabled.
class ScaleMeshTextFontSize : public engine::Component {
public:
    engine::Ref<engine::MeshText> Text;
    float FontSizeFactor = 1;
    float InitialFontSize = 50;

    void Scale(float s) { Text->FontSize = FontSizeFactor * InitialFontSize * s; }

private:
    void WhenEnabled() override { InitialFontSize = Text->FontSize; }

    ENGINE_CLASS(ScaleMeshTextFontSize, engine::Component)
};

/// Swells and shrinks each character of a mesh text in a wave that runs along it.
class TextAnimationIncrease : public engine::Component {
public:
    engine::Ref<engine::MeshText> TextComponent;
    float BaseSize = 1;
    float Amplitude = 1.5f;
    /// Radians per second of real time.
    float Frequency = -10;
    /// Radians from one character to the next.
    float WaveSize = 0.5f;

private:
    void EachFrame() override;

    ENGINE_CLASS(TextAnimationIncrease, engine::Component)
};

}  // namespace vantric
