/*
 * Runs the two-tap aim as a state machine that goes from Aim1 to Aim2, Fading and Hidden. Setup
 * starts it, and CustomUpdate either swings the present gauge or, on a tap, moves on. The slider
 * handles' positions drive the crosshair and give the point that Fire reports. Firing fades the
 * gauges out, while Stop and Unsetup hide them at once.
 */
#include "core/services/input_manager_double_axis_aim.h"

#include "core/util/axis_plane.h"
#include "core/util/timed_loop.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(InputManagerDoubleAxisAim, CurrentState, AimingCanvas, CanvasGroup, FadeTime, SliderHorizontal,
                SliderVertical, HorizontalHandleTransform, VerticalHandleTransform, TargetTransform, CenterTransform,
                CurrentTime, Period, StartAiming, StopAiming, GetPeriodValue)

void InputManagerDoubleAxisAim::Setup() {
    BaseClass::Setup();
    StartAiming();
}

void InputManagerDoubleAxisAim::Stop() {
    BaseClass::Stop();
    StopAiming(true);
}

void InputManagerDoubleAxisAim::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    StopAiming(true);
}

void InputManagerDoubleAxisAim::CustomUpdate() {
    const bool didTap = engine::Input::WasPressed();
    // The state is tested once in a frame, so the tap that ends Aim1 cannot also fire. A tap skips
    // Swing, which leaves the handle where it was last set.
    if (CurrentState == DoubleAxisStateType::Aim1) {
        didTap ? StartVerticalAim() : Swing(*SliderHorizontal, *HorizontalHandleTransform, AxisX);
    } else if (CurrentState == DoubleAxisStateType::Aim2) {
        didTap ? Fire() : Swing(*SliderVertical, *VerticalHandleTransform, AxisY);
    }
}

void InputManagerDoubleAxisAim::StartAiming() {
    CurrentState = DoubleAxisStateType::Aim1;
    // This is also what GetPeriodValue gives at time 0, so the first swing starts without a jump.
    SliderHorizontal->SetValue(0.5f);
    SliderVertical->SetValue(0.5f);
    TargetTransform->SetPosition(
        {HorizontalHandleTransform->Position().x, CenterTransform->Position().y, TargetTransform->Position().z});
    // A fade left from the last shot would go on lowering the alpha and then hide the new aim.
    StopRoutine("FadeCRT");
    CanvasGroup->SetAlpha(1);
    AimingCanvas->SetEnabled(true);
    CurrentTime = 0;
}

void InputManagerDoubleAxisAim::StopAiming(bool instant) {
    CurrentState = instant ? DoubleAxisStateType::Hidden : DoubleAxisStateType::Fading;
    if (instant) {
        HideGauges();
    } else {
        StartRoutine("FadeCRT", FadeCRT());
    }
}

float InputManagerDoubleAxisAim::GetPeriodValue(float t) {
    constexpr float shortestPeriod = 0.01f;
    Period = std::max(Period, shortestPeriod);
    // Maps the sine from -1..1 to 0..1. With a Period of 1, t = 0.25 gives 1, 0.5 gives 0.5 and
    // 0.75 gives 0. The lower bound above keeps the divisor from being zero and is written back to
    // the field.
    return std::sin(t * engine::Pi * 2 / Period) * 0.5f + 0.5f;
}

void InputManagerDoubleAxisAim::HideGauges() {
    AimingCanvas->SetEnabled(false);
    SliderVertical->GetSceneObject().SetActive(false);
}

void InputManagerDoubleAxisAim::Swing(engine::Slider& gauge, const engine::Transform& handle, int axis) {
    // The slider is set before the handle is read, so that the crosshair takes this frame's
    // position. Time advances last, so a gauge's first swing uses time 0.
    gauge.SetValue(GetPeriodValue(CurrentTime));
    engine::Vector3 crosshair = TargetTransform->Position();
    crosshair[axis] = handle.Position()[axis];
    TargetTransform->SetPosition(crosshair);
    CurrentTime += engine::Time::Delta();
}

void InputManagerDoubleAxisAim::StartVerticalAim() {
    SliderVertical->SetValue(0);
    SliderVertical->GetSceneObject().SetActive(true);
    CurrentState = DoubleAxisStateType::Aim2;
    CurrentTime = 0;
}

void InputManagerDoubleAxisAim::Fire() {
    // The state changes before OnAimComplete is raised, so a listener may call StartAiming; in the
    // other order this call would undo the restart.
    StopAiming(false);
    const engine::Vector3 point{HorizontalHandleTransform->Position().x, VerticalHandleTransform->Position().y, 0};
    // Deliberately at error level.
    engine::Log::Error(engine::Format("On fire ({0}, {1}, {2})", engine::ToFixed(point.x, 2),
                                      engine::ToFixed(point.y, 2), engine::ToFixed(point.z, 2)));
    OnAimComplete.Invoke(point);
}

engine::Routine InputManagerDoubleAxisAim::FadeCRT() {
    for (TimedLoop loop(FadeTime); loop.IsRunning(); co_await engine::NextFrame()) {
        CanvasGroup->SetAlpha(1 - loop.Progress());
        loop.Advance();
    }
    CanvasGroup->SetAlpha(0);
    StopAiming(true);
}

}  // namespace vantric
