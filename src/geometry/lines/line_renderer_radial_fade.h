#pragma once

#include "engine/engine.h"
#include "engine/render/ribbon_renderer.h"

namespace vantric {

/// Sweeps a bright band along a line. The first three alpha keys of its gradient are the band's back, middle and front.
class LineRendererRadialFade : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> LR;
    bool UseScaledTime = true;
    float Duration = 0.25f;
    float DelayAfterDone = 0.25f;
    float DeltaFromFrontToMid = 0.01f;
    float DeltaFromMidToBack = 0.25f;

    /// Puts the band at the line's start. Throws when the gradient has too few keys.
    void ResetVisibility(bool isMidAlphaFull);
    void StartFade() { RestartRoutine("FadeCRT", FadeCRT()); }

private:
    engine::Routine FadeCRT();
    void PlaceBand(float back, float middle, float front);

    std::vector<engine::Gradient::AlphaKey> _keys;

    ENGINE_CLASS(LineRendererRadialFade, engine::Component)
};

}  // namespace vantric
