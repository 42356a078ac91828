/*
 * Plays the hand's swings whenever the component is enabled and reports when the last pass is
 * over. If asked to pause, it freezes game time and joystick input first, and Finish gives both
 * back before OnDone is told, so listeners find the game running.
 */
#include "modes/paunchrally/paunchrally_tutorial_hand.h"

#include "core/services/input_manager_joystick.h"
#include "engine/tween/tween.h"

namespace vantric {

using engine::Vector2;

ENGINE_DESCRIBE(PaunchRallyTutorialHand, TargetTransform, OffsetRadius, AnimationTime, Loops, DoPauseTime, OnDone)

void PaunchRallyTutorialHand::WhenEnabled() {
    if (!_restPosition) _restPosition = TargetTransform->AnchoredPosition();
    _startPosition = *_restPosition;
    TargetTransform->SetAnchoredPosition(_startPosition);
    auto sequence = engine::Tweens::MakeSequence(TargetTransform);
    if (DoPauseTime) {
        SetJoystickInput(false);
        engine::Time::SetScale(0);
    }
    // The swings last 1 + 2 + 1 parts sideways and as many upright, eight in all; 3 seconds make
    // parts of 0.375.
    const float d = AnimationTime / 8;
    const float r = OffsetRadius;
    const Vector2 right{1, 0};
    const Vector2 up{0, 1};
    // Out one way, twice as far the other, and back to the middle; then the same upright.
    const std::pair<Vector2, float> moves[] = {{right * r, d}, {right * (-2 * r), 2 * d}, {right * r, d},
                                               {up * r, d},    {up * (-2 * r), 2 * d},    {up * r, d}};
    for (const auto& [offset, seconds] : moves) {
        sequence = sequence.Append(engine::Tweens::Property(TargetTransform, &engine::RectTransform::AnchoredPosition,
                                                            &engine::RectTransform::SetAnchoredPosition,
                                                            _startPosition + offset, seconds));
    }
    // Real time is needed because a paused game has a time scale of 0: on game time the hand would
    // stand still and Finish would not come.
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
    // Without a joystick input manager in the scene, this does nothing.
    if (const auto input = engine::FindFirst<GameplayBehaviourInputManagerJoystick>()) input->CanUseInput = canUseInput;
}

}  // namespace vantric
