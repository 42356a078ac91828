#include "modes/paunchrally/paunchrally_tutorial_hand.h"

#include "core/services/input_manager_joystick.h"
#include "engine/tween/tween.h"

namespace vantric {

using engine::Vector2;

ENGINE_DESCRIBE(PaunchRallyTutorialHand, TargetTransform, OffsetRadius, AnimationTime, Loops, DoPauseTime, OnDone)

void PaunchRallyTutorialHand::WhenEnabled() {
    _startPosition = TargetTransform->AnchoredPosition();
    auto sequence = engine::Tweens::MakeSequence(TargetTransform);
    if (DoPauseTime) {
        SetJoystickInput(false);
        engine::Time::SetScale(0);
    }
    const float d = AnimationTime / 8;
    const float r = OffsetRadius;
    const Vector2 right{1, 0};
    const Vector2 up{0, 1};
    // Out to one side, over to the other and back to the middle, at one speed; then the same upright. Ending where
    // it began, the hand starts from there again when it shows again.
    const std::pair<Vector2, float> moves[] = {{right * r, d}, {right * -r, 2 * d}, {Vector2::Zero, d},
                                               {up * r, d},    {up * -r, 2 * d},    {Vector2::Zero, d}};
    for (const auto& [offset, seconds] : moves) {
        sequence = sequence.Append(engine::Tweens::Property(TargetTransform, &engine::RectTransform::AnchoredPosition,
                                                            &engine::RectTransform::SetAnchoredPosition,
                                                            _startPosition + offset, seconds));
    }
    sequence.SetLoops(Loops, engine::LoopType::Restart).UseRealTime().Then({this, &PaunchRallyTutorialHand::Finish});
}

void PaunchRallyTutorialHand::Finish() {
    if (DoPauseTime) {
        SetJoystickInput(true);
        engine::Time::SetScale(1);
    }
    OnDone.Invoke();
}

void PaunchRallyTutorialHand::SetJoystickInput(bool canUseInput) {
    if (const auto input = engine::FindFirst<GameplayBehaviourInputManagerJoystick>()) input->CanUseInput = canUseInput;
}

}  // namespace vantric
