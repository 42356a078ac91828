#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"

namespace vantric {

enum class DoubleAxisStateType { Hidden, Aim1, Aim2, Fading };
ENGINE_ENUM(DoubleAxisStateType, Hidden, Aim1, Aim2, Fading)

/// Aiming with two taps: the first stops a gauge that swings sideways, the second one that swings up and down.
class InputManagerDoubleAxisAim : public GameplayBehaviourBaseUpdateable {
public:
    DoubleAxisStateType CurrentState = DoubleAxisStateType::Hidden;
    engine::Ref<engine::Canvas> AimingCanvas;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float FadeTime = 1;
    engine::Ref<engine::Slider> SliderHorizontal;
    engine::Ref<engine::Slider> SliderVertical;
    engine::Ref<engine::RectTransform> HorizontalHandleTransform;
    engine::Ref<engine::RectTransform> VerticalHandleTransform;
    /// The crosshair.
    engine::Ref<engine::RectTransform> TargetTransform;
    engine::Ref<engine::RectTransform> CenterTransform;
    /// Since the present gauge started.
    float CurrentTime = 0;
    /// Seconds of one swing there and back.
    float Period = 1;
    SafeEvent<engine::Vector3> OnAimComplete;

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;

    void StartAiming();
    void StopAiming(bool instant);
    /// A gauge's value after `t` seconds: it starts at 0.5 and rises first.
    float GetPeriodValue(float t);

private:
    void WhenCreated() override { HideGauges(); }
    void HideGauges();
    void Swing(engine::Slider& gauge, const engine::Transform& handle, int axis);
    void StartVerticalAim();
    void Fire();
    engine::Routine FadeCRT();

    ENGINE_CLASS(InputManagerDoubleAxisAim, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
