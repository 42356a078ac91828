/*
 * Follows the first touch through its phases and raises events as it goes. A touch begins
 * tracking, and a long enough move completes a swipe and ends tracking at once. A touch lifted
 * before that ends as a possible tap. IsTrackingMoves is the state that ties these steps together.
 */
#include "core/services/swipe_gesture_recognizer.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(SwipeGestureRecognizer, Instance, MinTouchDurationTime, MinTouchMagnitudeScreenPercent, TrackingType,
                startPos, UseTap, UseMaxTouchDurationForTap, MaxTouchDurationForTap, CanUpdate, IsTrackingMoves,
                CancelSwipe)

void SwipeGestureRecognizer::CancelSwipe() {
    IsTrackingMoves = false;
    OnSwipeCancelled.Invoke();
}

void SwipeGestureRecognizer::EachFrame() {
    if (!CanUpdate || engine::Input::Touches().empty()) return;
    const engine::Touch touch = engine::Input::Touches().front();
    // After a completed or cancelled swipe the rest of the touch is ignored until a new one
    // begins.
    if (!IsTrackingMoves && touch.Phase != engine::TouchPhase::Began) return;
    switch (touch.Phase) {
        case engine::TouchPhase::Began: return Begin(touch.Position);
        case engine::TouchPhase::Moved: return Move(touch.Position);
        case engine::TouchPhase::Stationary: return;
        case engine::TouchPhase::Ended: return End();
        case engine::TouchPhase::Canceled: return CancelSwipe();
    }
}

void SwipeGestureRecognizer::Begin(engine::Vector2 position) {
    IsTrackingMoves = true;
    startPos = position;
    _touchStartTime = engine::Time::RealNow();
    OnSwipeStarted.Invoke(startPos);
}

void SwipeGestureRecognizer::Move(engine::Vector2 position) {
    OnSwipeMoved.Invoke(position);
    const engine::Vector2 swipe = position - startPos;
    const float shareOfScreen = swipe.Length() / static_cast<float>(engine::Screen::Height());
    // Both limits must be met; falling short keeps tracking on, so a later move can still complete
    // the swipe. On a screen 1000 high, a share of 0.1 asks for a length of 100, measured straight
    // from the start.
    if (TouchDuration() < MinTouchDurationTime || shareOfScreen < MinTouchMagnitudeScreenPercent) return;
    OnSwipeCompleted.Invoke(Classify(swipe));
    OnSwipeCompletedVector.Invoke(swipe);
    // Cleared while the finger is still down, so End is not reached and a swipe never counts as a
    // tap too.
    IsTrackingMoves = false;
}

void SwipeGestureRecognizer::End() {
    // Only time is tested: a short drag that made no swipe still taps. With a limit of 0.25, a
    // touch of 0.2 seconds taps and one of 0.4 merely ends.
    const bool isShortEnough = !UseMaxTouchDurationForTap || TouchDuration() <= MaxTouchDurationForTap;
    if (UseTap && isShortEnough) OnTapCompleted.Invoke();
    OnSwipeEnded.Invoke();
    IsTrackingMoves = false;
}

// Compares coordinates and not angles, so that rounding cannot tip an exact diagonal.
SwipeDirection SwipeGestureRecognizer::Classify(engine::Vector2 swipe) const {
    using enum SwipeDirection;
    // A zero swipe can get here if the minimum length is 0. It then counts as Right, or as Up when
    // only up and down are tracked.
    if (swipe == engine::Vector2::Zero) swipe = engine::Vector2::Right;
    if (TrackingType == SwipeTrackingType::LeftRight) return swipe.x <= 0 ? Left : Right;
    if (TrackingType != SwipeTrackingType::FourDirections) return swipe.y >= 0 ? Up : Down;
    // Diagonals are settled by which comparisons are strict: (5, 5) is Right, (-5, 5) is Up, and
    // (5, -5) and (-5, -5) are Down.
    if (-swipe.x < swipe.y && swipe.y <= swipe.x) return Right;
    if (swipe.y >= std::abs(swipe.x)) return Up;
    return swipe.x < swipe.y ? Left : Down;
}

}  // namespace vantric
