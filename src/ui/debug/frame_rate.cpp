/*
 * Measures the frame rate, shows it and limits it. FPSCounter averages over an interval, and
 * FPSDisplayUI copies the result to a coloured text when it changes; its key switches counter and
 * canvas together. FPSDisplayGUI works apart from them: it smooths the frame time itself and draws
 * a label. Of the two limiters, one passes its settings to the device when enabled, if told to,
 * and the other at creation.
 */
#include "ui/debug/frame_rate.h"

#include "engine/canvas/immediate.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace vantric {
namespace {

using engine::Time;

constexpr float FrameTimeSmoothing = 0.1f;
constexpr int LinesOnScreen = 50;

// Follows a pattern in which 0 is a digit that must appear and # a decimal that is dropped when it
// is a trailing zero. With "00.0#", 7.5 becomes 7.50, then 7.5, then 07.5; with "0.##", 60 stays
// 60.
std::string FormatRate(float rate, std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(whole.size());
    auto optionalDecimals = std::ranges::count(fraction, '#');
    std::string text = engine::ToFixed(rate, static_cast<int>(std::ranges::count(fraction, '0') + optionalDecimals));
    for (; optionalDecimals > 0 && text.ends_with('0'); --optionalDecimals) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    const auto missingDigits = std::ranges::count(whole, '0') - std::ssize(text.substr(0, text.find('.')));
    return missingDigits > 0 ? std::string(missingDigits, '0') + text : text;
}

}  // namespace

ENGINE_DESCRIBE(FPSCounter, FPS, UpdateInterval)
ENGINE_DESCRIBE(FPSDisplayUI, Canvas, Text, ToggleKey, FPSFormat, GreenThreshold, YellowThreshold, GreenColor,
                YellowColor, RedColor, Counter)
ENGINE_DESCRIBE(FPSDisplayGUI, Reading)
ENGINE_DESCRIBE(LimitTargetFramerate, ApplyOnEnable, SetTargetFramerate, TargetFrameRate, SetVSync, VSyncValue, Apply)
ENGINE_DESCRIBE(SetTargetFrameRate, TargetFrameRate)

void FPSCounter::EachFrame() {
    // While the game's time stands still, nothing is counted and the last FPS stays.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    accum += 1 / Time::RealDelta();
    ++frames;
    if (timeleft > 0) return;
    // The mean of single frames' rates: 50 and 100 give 75.
    FPS = accum / static_cast<float>(frames);
    StartInterval();
}

void FPSCounter::StartInterval() {
    timeleft = UpdateInterval;
    accum = 0;
    frames = 0;
}

engine::Ref<FPSCounter> FPSDisplayUI::Counter() {
    if (!_counter) _counter = GetComponent<FPSCounter>();
    return _counter;
}

void FPSDisplayUI::AfterFrame() {
    FPSCounter& counter = *Counter();
    if (Canvas->IsEnabled() && counter.FPS != _shownRate) Show(counter.FPS);
    if (!engine::Input::WasPressed(ToggleKey)) return;
    counter.SetEnabled(!counter.IsEnabled());
    Canvas->SetEnabled(counter.IsEnabled());
}

void FPSDisplayUI::Show(float rate) {
    _shownRate = rate;
    Text->SetText(FormatRate(rate, FPSFormat));
    // A threshold must be passed, not just met: a rate equal to GreenThreshold is not green.
    Text->SetColor(rate > GreenThreshold ? GreenColor : rate > YellowThreshold ? YellowColor : RedColor);
}

std::string FPSDisplayGUI::Reading() const {
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    return engine::ToFixed(deltaTime * 1000, 1) + "ms " + engine::ToFixed(rate, 0) + "fps";
}

void FPSDisplayGUI::EachFrame() {
    // Moves a tenth of the way to the newest frame: from 0.02, a frame of 0.12 gives 0.03.
    if (Time::Delta() > 0) deltaTime = engine::Lerp(deltaTime, Time::Delta(), FrameTimeSmoothing);
}

void FPSDisplayGUI::EachImmediatePass() {
    // The line's height follows the screen's: 1080 pixels give about 21.
    const engine::Vector2 size = engine::ToVector2({engine::Screen::Width(), engine::Screen::Height() / LinesOnScreen});
    engine::Immediate::Label({0, 0, size.x, size.y}, Reading(),
                             {engine::Alignment::TopLeft, size.y, engine::Color::Red});
}

void LimitTargetFramerate::Apply() const {
    // A switch that is off leaves the device's setting as it is.
    if (SetTargetFramerate) engine::Device::SetTargetFrameRate(TargetFrameRate);
    if (SetVSync) engine::Device::SetVSyncCount(VSyncValue);
}

void LimitTargetFramerate::WhenEnabled() {
    if (ApplyOnEnable) Apply();
}

void SetTargetFrameRate::WhenCreated() {
    engine::Device::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace vantric
