#pragma once

#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace vantric {

/// The base of the tweens of an image's colour. Each start begins again from the beginning.
class ImageTween : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    engine::Curve Curve = engine::Curve::EaseInOut();
    float Duration = 0.25f;
    bool StartOnEnable = false;

    void StartTween() { RestartRoutine("CRT", CRT()); }

protected:
    /// Shows `color` with the alpha that the curve gives at `progress`.
    void ShowAlpha(engine::Color color, engine::Vector2 alphaRange, float progress) const;

private:
    void WhenEnabled() override;
    virtual engine::Routine CRT() = 0;

    ENGINE_CLASS(ImageTween, engine::Component)
};

/// Fades an image once, in the colour that it had at the start.
class RestartableImageAlphaTween : public ImageTween {
public:
    engine::Vector2 StartEndAlphaValue{0, 1};

private:
    engine::Routine CRT() override;

    ENGINE_CLASS(RestartableImageAlphaTween, ImageTween)
};

/// Fades an image again and again, in the colour that it had at the start.
class RepeatableImageAlphaTween : public ImageTween {
public:
    engine::Vector2 StartEndAlphaValue{0, 1};
    bool UseMirroredSampling = true;
    bool UseScaledTime = true;
    /// Also restores the start alpha.
    bool StopOnDisable = false;

private:
    void WhenDisabled() override;
    engine::Routine CRT() override;

    ENGINE_CLASS(RepeatableImageAlphaTween, ImageTween)
};

/// Blends an image once from one colour to another.
class RestartableImageColorTween : public ImageTween {
public:
    engine::Color StartColor = engine::Color::White;
    engine::Color EndColor = engine::Color::Black;
    bool UseScaledTime = true;
    bool StopOnDisable = true;

    void StopTween() { StopRoutine("CRT"); }

private:
    void WhenDisabled() override;
    engine::Routine CRT() override;

    ENGINE_CLASS(RestartableImageColorTween, ImageTween)
};

}  // namespace vantric
