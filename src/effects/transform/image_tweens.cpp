/*
 * Drives an image's colour from a routine named "CRT", which the base starts and each tween fills
 * in: time becomes progress, and the curve turns that into an alpha or a blend. The one-shot
 * tweens finish with a write of their own, while the repeating one runs until it is stopped.
 */
#include "effects/transform/image_tweens.h"

#include "core/util/vector_utility_hyp.h"
#include "effects/transform/timed_pass.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(ImageTween, ENGINE_OWN(Image), Curve, Duration, StartOnEnable, StartTween)
ENGINE_DESCRIBE(RestartableImageAlphaTween, StartEndAlphaValue)
ENGINE_DESCRIBE(RepeatableImageAlphaTween, StartEndAlphaValue, UseMirroredSampling, UseScaledTime, StopOnDisable)
ENGINE_DESCRIBE(RestartableImageColorTween, StartColor, EndColor, UseScaledTime, StopOnDisable, StopTween)

void ImageTween::ShowAlpha(engine::Color color, engine::Vector2 alphaRange, float progress) const {
    // With a range of (0.2, 1), a curve value of 0.5 gives an alpha of 0.6.
    Image->SetColor(color.WithAlpha(VectorUtilityHyp::Lerp(alphaRange, Curve.Evaluate(progress))));
}

void ImageTween::WhenEnabled() {
    if (StartOnEnable) StartTween();
}

engine::Routine RestartableImageAlphaTween::CRT() {
    // The colour is read once, so changes that others make to it during the fade are overwritten.
    const auto show = [this, color = Image->Color()](float progress) {
        ShowAlpha(color, StartEndAlphaValue, progress);
    };
    co_await TimedPass(Duration, TimeBase::Scaled, show);
    show(1);
}

void RepeatableImageAlphaTween::WhenDisabled() {
    if (!StopOnDisable) return;
    StopRoutine("CRT");
    Image->SetAlpha(StartEndAlphaValue.x);
}

// Has no `co_await` of its own, so the colour is read at the call itself, and the routine returned
// is that of `EndlessPass`.
engine::Routine RepeatableImageAlphaTween::CRT() {
    return EndlessPass(ScaledIf(UseScaledTime), [this, color = Image->Color()](float time) {
        ShowAlpha(color, StartEndAlphaValue, RepeatedProgress(time, Duration, MirroredIf(UseMirroredSampling)));
    });
}

void RestartableImageColorTween::WhenDisabled() {
    if (StopOnDisable) StopTween();
}

engine::Routine RestartableImageColorTween::CRT() {
    co_await TimedPass(Duration, ScaledIf(UseScaledTime), [this](float progress) {
        Image->SetColor(engine::Lerp(StartColor, EndColor, Curve.Evaluate(progress)));
    });
    // Bypasses the curve, so the end colour is exact even if the curve finishes below 1.
    Image->SetColor(EndColor);
}

}  // namespace vantric
