#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace vantric {

/// A marker on the screen that follows the pointer and shows whether it is pressed, or that code moves about.
class InputTrackerView : public SingletonMono<InputTrackerView> {
public:
    /// Kept for scenes; nothing reads it.
    engine::Ref<engine::Canvas> Canvas;
    /// The marker.
    engine::Ref<engine::RectTransform> Transform;
    engine::Ref<engine::Image> PressedImage;
    engine::Ref<engine::Image> UnpressedImage;
    /// Whether only code moves it and switches its images.
    bool IsManuallyControlled = false;
    bool IsTrackingInputMousePosition = true;
    bool IsChangingImagesOnButtonPress = true;
    /// In seconds of scaled time.
    float TweenTime = 0.5f;
    engine::Curve TweenCurve = engine::Curve::EaseInOut();
    SafeEvent<> OnTweenFinished;
    engine::SceneEvent<> OnPressed;
    engine::SceneEvent<> OnReleased;

    void SetPressed(bool value);
    /// Places the marker at once, in screen pixels, ending a glide.
    void SetPosition(engine::Vector3 screenSpacePosition);
    /// Glides the marker there over `TweenTime`.
    void TweenToPosition(engine::Vector3 screenSpacePosition);

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    engine::Routine TweenCRT();

    engine::Vector3 _tweenTargetPosition;

    ENGINE_CLASS(InputTrackerView, engine::Component)
};

}  // namespace vantric
