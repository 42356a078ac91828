#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/key.h"

// Measuring, showing and capping the frame rate. Frames in which no scaled time passes are not measured.
namespace vantric {

/// Averages the rates of the frames in each interval.
class FPSCounter : public engine::Component {
public:
    /// 0 until the first interval has ended.
    float FPS = 0;
    float UpdateInterval = 0.5f;

private:
    void BeforeFirstFrame() override { StartInterval(); }
    void EachFrame() override;
    void StartInterval();

    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    ENGINE_CLASS(FPSCounter, engine::Component)
};

/// Shows the average of its object's counter in a label, coloured by how good it is. A key hides and shows it.
class FPSDisplayUI : public engine::Component {
public:
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::TextBase> Text;
    engine::Key ToggleKey = engine::Key::F12;
    /// A 0 for each digit that always shows; after the point, a # for each that shows unless it is 0.
    std::string FPSFormat = "0.00";
    // Each colour is for rates above its threshold.
    float GreenThreshold = 59;
    float YellowThreshold = 30;
    engine::Color GreenColor = engine::Color::Green;
    engine::Color YellowColor{1, 235 / 255.0f, 4 / 255.0f};
    engine::Color RedColor = engine::Color::Red;

    engine::Ref<FPSCounter> Counter();

private:
    void AfterFrame() override;
    void Show(float rate);

    engine::Ref<FPSCounter> _counter;
    float _shownRate = 0;

    ENGINE_CLASS(FPSDisplayUI, engine::Component)
};

/// Draws the smoothed frame time and rate in the screen's top left corner, across scene loads and without a canvas.
class FPSDisplayGUI : public engine::Component {
public:
    /// Such as "16.7ms 60fps".
    std::string Reading() const;

private:
    void BeforeFirstFrame() override { GetSceneObject().KeepAcrossLoads(); }
    void EachFrame() override;
    void EachImmediatePass() override;

    float deltaTime = 0;

    ENGINE_CLASS(FPSDisplayGUI, engine::Component)
};

/// Sets the target frame rate and the vertical sync.
class LimitTargetFramerate : public engine::Component {
public:
    bool ApplyOnEnable = true;
    bool SetTargetFramerate = true;
    int TargetFrameRate = 60;
    bool SetVSync = true;
    /// With 0 the target frame rate governs.
    int VSyncValue = 0;

    void Apply() const;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(LimitTargetFramerate, engine::Component)
};

/// Sets the target frame rate when it is created.
class SetTargetFrameRate : public engine::Component {
public:
    int TargetFrameRate = 60;

private:
    void WhenCreated() override;

    ENGINE_CLASS(SetTargetFrameRate, engine::Component)
};

}  // namespace vantric
