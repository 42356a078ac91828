#pragma once

#include "engine/animation/internal/rig.h"

namespace engine {

/// Something that game code is to hear of once the pose stands.
struct AnimationNotice {
    enum class Kind { Entered, Left, Event };

    Kind What = Kind::Entered;
    AnimatorStateInfo State;
    StateBehaviour* Behaviour = nullptr;
    const AnimationEvent* Event = nullptr;
};

/// Runs the state machine of one layer for one animator.
class LayerPlayer {
public:
    float Weight = 1;

    LayerPlayer(const ControllerPlan::Layer& plan, int index, std::vector<AnimationNotice>& notices);

    const ControllerPlan::Layer& Plan() const { return _plan; }
    AnimatorStateInfo CurrentState() const { return InfoOf(_playbacks.back()); }
    bool IsFading() const { return _playbacks.size() > 1; }
    /// Whether it is the current state, and has not reached its end.
    bool IsPlaying(const ControllerPlan::State& state) const;

    /// Goes back to the first state and weight, and leaves no state on the way.
    void Restart();
    void Enter(const ControllerPlan::State& state, float normalizedTime, float fadeSeconds);
    /// Takes at most one transition, and clears the triggers that it uses.
    void Advance(float seconds, std::span<double> parameters);
    /// Lays this layer over the pose of those before it.
    void Mix(Rig& rig, Pose& pose);

private:
    /// A state that is playing. Each fades in over those before it.
    struct Playback {
        const ControllerPlan::State* State = nullptr;
        /// Normalised; a double, since a loop counts on for hours.
        double Time = 0;
        float Fade = 1;
        float FadeSeconds = 0;
    };

    AnimatorStateInfo InfoOf(const Playback& playback) const;
    void NoteBehaviours(AnimationNotice::Kind what, const Playback& playback);
    void NoteEvents(double previousTime);
    void DropFadedOut();
    void TakeTransition(double previousTime, std::span<double> parameters);
    void Sample(const Playback& playback, Rig& rig, Pose& pose) const;

    const ControllerPlan::Layer& _plan;
    int _index;
    std::vector<AnimationNotice>& _notices;
    /// This animator's own copies, state by state.
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> _behaviours;
    /// The current state is last.
    std::vector<Playback> _playbacks;
    Pose _mixed;
    Pose _fadingIn;
};

}  // namespace engine
