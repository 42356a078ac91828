#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "core/services/swipe_direction.h"

namespace vantric {

enum class SwipeTrackingType { FourDirections, LeftRight, UpDown };
ENGINE_ENUM(SwipeTrackingType, FourDirections, LeftRight, UpDown)

/// Turns the first touch into swipes and taps. Its times are real seconds.
class SwipeGestureRecognizer : public SingletonMono<SwipeGestureRecognizer> {
public:
    float MinTouchDurationTime = 0.05f;
    /// The shortest swipe, as a share of the screen's height.
    float MinTouchMagnitudeScreenPercent = 0.1f;
    SwipeTrackingType TrackingType = SwipeTrackingType::FourDirections;
    engine::Vector2 startPos;
    bool UseTap = true;
    bool UseMaxTouchDurationForTap = true;
    float MaxTouchDurationForTap = 0.25f;
    bool CanUpdate = true;
    /// A touch is down and has not yet made a swipe.
    bool IsTrackingMoves = false;

    SafeEvent<engine::Vector2> OnSwipeStarted;
    SafeEvent<engine::Vector2> OnSwipeMoved;
    /// During the move, at most once for a touch.
    SafeEvent<SwipeDirection> OnSwipeCompleted;
    SafeEvent<engine::Vector2> OnSwipeCompletedVector;
    SafeEvent<> OnSwipeCancelled;
    /// The touch ended without a swipe.
    SafeEvent<> OnSwipeEnded;
    SafeEvent<> OnTapCompleted;

    void CancelSwipe();

private:
    void EachFrame() override;
    void Begin(engine::Vector2 position);
    void Move(engine::Vector2 position);
    void End();
    float TouchDuration() const { return engine::Time::RealNow() - _touchStartTime; }
    SwipeDirection Classify(engine::Vector2 swipe) const;

    float _touchStartTime = 0;

    ENGINE_CLASS(SwipeGestureRecognizer, engine::Component)
};

}  // namespace vantric
