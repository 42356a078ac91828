#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace vantric {

/// A hand that swings left and right, then up and down, to show how the joystick is dragged. It may hold the game
/// still meanwhile.
class PaunchRallyTutorialHand : public engine::Component {
public:
    engine::Ref<engine::RectTransform> TargetTransform;
    /// Interface units.
    float OffsetRadius = 80;
    /// Seconds for one pass of the swings.
    float AnimationTime = 3;
    int Loops = 2;
    /// Stops the game and the joystick while the hand shows.
    bool DoPauseTime = false;
    engine::SceneEvent<> OnDone;

private:
    void WhenEnabled() override;
    void Finish();
    static void SetJoystickInput(bool canUseInput);

    /// Where the hand rests, taken when it first shows: each pass ends off its start, and a showing may be cut short,
    /// so a later showing would otherwise start higher up each time.
    std::optional<engine::Vector2> _restPosition;
    engine::Vector2 _startPosition;

    ENGINE_CLASS(PaunchRallyTutorialHand, engine::Component)
};

}  // namespace vantric
