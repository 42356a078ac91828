/*
 * Brings a slider and a percentage label in line with the events of ProgressController. The
 * ordinary event either writes at once or only stores a target, which the frame step then
 * approaches; the instant event writes directly. The slider's own value is the starting point of
 * each smoothing step, so no second copy of the shown progress is kept.
 */
#include "ui/views/progress_view.h"

#include "core/progression/progress_controller.h"
#include "core/util/text_widgets.h"

namespace vantric {

namespace {

/// Easing never quite arrives: without a last jump, a full bar would read 99% for good.
constexpr float ArrivalDistance = 1e-4f;

// Gives null for a missing label and for one whose own object is switched off.
engine::Ref<engine::TextBase> IfActive(engine::Ref<engine::TextBase> text) {
    return text && text->GetSceneObject().IsActiveSelf() ? text : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(ProgressView, ProgressSlider, ProgressText, ProgressText_Mesh, UseSmoothedProgressDisplay,
                UseDeltaUpdatePerFrame, LerpSpeed, _targetValue, SetProgressSliderActive, UpdateProgressUI,
                OnProgressUpdateListener)

void ProgressView::UpdateProgressUI(float t) {
    if (!ProgressSlider) return;
    ProgressSlider->SetValue(t);
    // Rounding down keeps 100% for a full bar: 0.999 still reads 99%.
    WriteText(IfActive(ProgressText), IfActive(ProgressText_Mesh), engine::ToText(engine::FloorToInt(t * 100)) + "%");
}

void ProgressView::OnProgressUpdateListener(float value) {
    if (!ProgressSlider) return;
    // A value of zero or less also resets the range, so that later values count as fractions of
    // one.
    if (value <= 0) {
        ProgressSlider->SetMinValue(0);
        ProgressSlider->SetMaxValue(1);
    }
    if (UseSmoothedProgressDisplay) {
        _targetValue = value;
    } else {
        UpdateProgressUI(value);
    }
}

void ProgressView::BeforeFirstFrame() {
    const auto progress = ProgressController::Instance();
    if (!progress) return SetEnabled(false);
    progress->OnProgressValueChanged.AddListener(this, &ProgressView::OnProgressUpdateListener);
    progress->OnInstantlyUpdateProgress.AddListener(this, &ProgressView::UpdateProgressUI);
}

void ProgressView::EachFrame() {
    // The exact comparison can end the work because the last step writes the target itself, not a
    // value near it.
    if (!UseSmoothedProgressDisplay || !ProgressSlider || ProgressSlider->Value() == _targetValue) return;
    const float shown = ProgressSlider->Value();
    // With frames of 0.02 s, the even pace adds 0.02 each time. Easing at speed 5 covers a tenth
    // of the remaining gap instead: from 0 towards 1 it shows 0.1, then 0.19.
    const float next = UseDeltaUpdatePerFrame ? engine::MoveTowards(shown, _targetValue, engine::Time::Delta())
                                              : engine::Lerp(shown, _targetValue, engine::Time::Delta() * LerpSpeed);
    UpdateProgressUI(std::abs(next - _targetValue) < ArrivalDistance ? _targetValue : next);
}

}  // namespace vantric
