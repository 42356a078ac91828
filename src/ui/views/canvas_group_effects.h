#pragma once

#include "engine/canvas/canvas.h"

namespace vantric {

/// Fades a canvas group along a curve, once.
class CanvasGroupAlphaFade : public engine::Component {
public:
    /// In seconds.
    float Duration = 3;
    /// From the fade's progress to the alpha.
    engine::Curve AlphaCurve;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    bool UseUnscaledTime = false;
    /// Stopped when this one starts; it stops itself only if listed.
    std::vector<engine::Ref<CanvasGroupAlphaFade>> AllFadesToStop;

    void StartTween();
    /// Leaves the alpha where it is.
    void StopTween() { StopRoutine("TweenCRT"); }
    void StopAllFades();

private:
    engine::Routine TweenCRT();

    ENGINE_CLASS(CanvasGroupAlphaFade, engine::Component)
};

/// A run of blinks: so many within a share of the blink's duration, on for a share of each.
struct BlinkData {
    float TotalDurationFactor = 1;
    int BlinkCount = 1;
    float OnTimeFactor = 0.5f;

    ENGINE_STRUCT(BlinkData)
};

/// Blinks a canvas group through its runs, once, and leaves it invisible.
class CanvasGroupBlink : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    /// In seconds of scaled time, as are all its times.
    float DelayBeforeBlink = 0;
    float Duration = 1;
    std::vector<BlinkData> BlinkDataList;

    /// A blink that runs already is not stopped.
    void StartBlink() { StartRoutine("BlinkCRT", BlinkCRT()); }
    /// Leaves the alpha where it is.
    void StopBlink() { StopRoutine("BlinkCRT"); }
    void SetDuration(float duration) { Duration = duration; }
    void SetGroupVisible(bool visible) { CanvasGroup->SetAlpha(visible ? 1 : 0); }

private:
    engine::Routine BlinkCRT();

    ENGINE_CLASS(CanvasGroupBlink, engine::Component)
};

}  // namespace vantric
