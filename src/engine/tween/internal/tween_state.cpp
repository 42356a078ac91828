#include "engine/tween/internal/tween_state.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

/// Lets a sum of frame times end a tween on the frame where the exact sum would.
constexpr double Tolerance = 1e-5;

}  // namespace

float TweenState::Duration() const {
    return Loops < 0 ? Infinity : LoopDuration * static_cast<float>(Loops);
}

void TweenState::Advance(float seconds) {
    if (!IsBackwards && _delayPassed < Delay) {
        _delayPassed += seconds;
        if (_delayPassed + Tolerance < Delay) return;
        seconds = std::max(_delayPassed - Delay, 0.0f);
        _delayPassed = Delay;
    }
    if (IsBackwards && _time - seconds <= Tolerance) return Rewind();
    Seek(IsBackwards ? _time - seconds : _time + seconds);
}

void TweenState::Seek(double time) {
    const bool isAtEnd = time + Tolerance >= Duration();
    const double from = std::exchange(_time, isAtEnd ? Duration() : std::max(time, 0.0));
    const bool restartsLoop = Looping == LoopType::Restart && LoopDuration > 0 && !isAtEnd &&
                              std::floor(_time / LoopDuration) > std::floor(from / LoopDuration);
    // The parts of a sequence finish the old loop, so that none of its callbacks is skipped.
    if (restartsLoop && !Parts.empty()) {
        Show(LoopDuration);
        Show(-1);
    }
    Show(TimeInLoop());

    if (std::exchange(IsComplete, isAtEnd) || !isAtEnd || !IsAlive()) return;
    IsPlaying = false;
    Completed();
    if (KillsWhenComplete && IsComplete) Kill();
}

void TweenState::Rewind() {
    const bool hadMoved = _time > 0 || IsComplete;
    _time = 0;
    _delayPassed = 0;
    IsPlaying = false;
    IsComplete = false;
    if (_hasBegun) Show(-1);
    if (hadMoved) Rewound();
}

float TweenState::TimeInLoop() const {
    if (LoopDuration <= 0) return 0;
    const bool isAtEnd = _time >= Duration();
    const double loop = isAtEnd ? Loops - 1 : std::floor(_time / LoopDuration);
    const float time = isAtEnd ? LoopDuration : static_cast<float>(_time - loop * LoopDuration);
    const bool isOnWayBack = Looping == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    return isOnWayBack ? LoopDuration - time : time;
}

/// A negative time is before the start, where nothing has happened yet.
void TweenState::Show(float timeInLoop) {
    if (!Target) return;
    if (!std::exchange(_hasBegun, true) && Begin) _show = Begin();
    if (_show) {
        const float t = timeInLoop < 0 ? 0 : LoopDuration > 0 ? timeInLoop / LoopDuration : 1;
        _show(EasingCurve ? EasingCurve->Evaluate(t) : Evaluate(Easing, t));
    }
    // Parts not yet reached are undone latest first, so that the earliest start value is what remains.
    for (size_t i = Parts.size(); i-- > 0;) {
        TweenState& part = *Parts[i].State;
        const bool hasMoved = part._time > 0 || part.IsComplete;
        if (timeInLoop + Tolerance < Parts[i].Start && hasMoved) part.Rewind();
    }
    for (size_t i = 0; i < Parts.size() && IsAlive(); ++i) {
        TweenState& part = *Parts[i].State;
        const float time = timeInLoop - Parts[i].Start;
        const bool staysComplete = part.IsComplete && time + Tolerance >= part.Duration();
        if (time >= -Tolerance && !staysComplete && part.IsAlive()) part.Seek(time);
    }
}

TweenState& TweenSystem::Add(Ref<Object> target, float duration) {
    if (!target) throw Error("a tween needs a target");
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.Target = target;
    tween.LoopDuration = std::max(duration, 0.0f);
    return tween;
}

std::unique_ptr<TweenState> TweenSystem::Take(const TweenState& tween) {
    // Newest first. A reverse iterator rather than a reversed view, which not every compiler takes here.
    for (auto owned = _tweens.rbegin(); owned != _tweens.rend(); ++owned) {
        if (owned->get() == &tween) return std::move(*owned);
    }
    return nullptr;
}

void TweenSystem::KillAllOf(Ref<Object> target) {
    for (const auto& tween : _tweens) {
        if (tween && tween->Target == target) tween->Kill();
    }
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float scaled = Time::Delta();
    const float real = Time::RealDelta();
    // Tweens that callbacks make start in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        if (!tween || !tween->IsAlive()) continue;
        const float seconds = tween->UsesRealTime ? real : scaled;
        const Object* target = tween->Target.Get();
        try {
            if (!target) tween->Kill();
            if (target && tween->IsPlaying && seconds > 0) tween->Advance(seconds);
        } catch (const std::exception& error) {
            Log::Caught(error, target, "tween");
            tween->Kill();
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

}  // namespace engine
