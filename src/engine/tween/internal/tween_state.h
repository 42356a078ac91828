#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle points to. A sequence is a tween whose motion is that of its parts.
class TweenState : public Object {
public:
    /// A tween on a sequence's timeline.
    struct Part {
        float Start = 0;
        std::unique_ptr<TweenState> State;
    };

    Ref<Object> Target;
    Tweens::Begin Begin;
    std::vector<Part> Parts;
    float LastPartStart = 0;

    /// Of one loop.
    float LoopDuration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> EasingCurve;
    bool UsesRealTime = false;
    bool KillsWhenComplete = true;
    Listener<> Completed;
    Listener<> Rewound;

    bool IsPlaying = true;
    bool IsBackwards = false;
    bool IsComplete = false;

    float Duration() const;
    void Advance(float seconds);
    /// Shows the tween as it is `time` seconds after its delay, and raises what that calls for.
    void Seek(double time);
    void Rewind();
    void Kill() { ReleaseHandle(); }

private:
    void Show(float timeInLoop);
    float TimeInLoop() const;

    std::function<void(float)> _show;
    double _time = 0;
    float _delayPassed = 0;
    bool _hasBegun = false;
};

/// Owns the tweens and advances them, in the order in which they were made.
class TweenSystem : public System {
public:
    TweenState& Add(Ref<Object> target, float duration);
    /// Gives up a tween to a sequence; null if it is part of one already.
    std::unique_ptr<TweenState> Take(const TweenState& tween);
    void KillAllOf(Ref<Object> target);

private:
    void Run(Phase phase) override;

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace engine
