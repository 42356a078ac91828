#pragma once

#include "core/services/singleton_mono.h"
#include "engine/render/material.h"

namespace vantric {

/// A material and the colours that it runs through in a blink.
struct ExtraBlinkSet {
    engine::Gradient Gradient;
    engine::Ref<engine::Material> Material;

    void Apply(float t) const { Material->SetColor(Gradient.Evaluate(t)); }

    ENGINE_STRUCT(ExtraBlinkSet)
};

/// Blinks materials when a life is lost.
class ColorRuntimeBridgeLives : public SingletonMono<ColorRuntimeBridgeLives> {
public:
    float BlinkingDuration = 0.25f;
    std::vector<ExtraBlinkSet> ExtraBlinkSetList;

    void StartBlinking() { RestartRoutine("BlinkingCRT", BlinkingCRT()); }
    void OnLifeLost(int /*newLives*/) { StartBlinking(); }
    void ResetBlinkingColor() { ApplyToAll(1); }
    /// The material shows the danger colour for most of a blink, then blends to the other.
    void AddExtraBlinkSet(engine::Ref<engine::Material> material, engine::Color dangerColor, engine::Color okColor);

private:
    void BeforeFirstFrame() override;
    void ApplyToAll(float t) const;
    engine::Routine BlinkingCRT();

    ENGINE_CLASS(ColorRuntimeBridgeLives, engine::Component)
};

}  // namespace vantric
