#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

class Animator;
struct ControllerPlan;

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    /// Good for as long as the controller lives. Empty when there is no such layer.
    std::string_view Name;
    int Layer = 0;
    /// In lengths of the state. It counts on past 1, also in a state that does not loop.
    float NormalizedTime = 0;
    /// The clip's seconds.
    float Length = 0;
};

/// Game code on a state. Each animator has a copy of its own, and tells it after placing the frame's pose.
class StateBehaviour : public Record {
public:
    /// The state begins to play, or to fade in.
    virtual void WhenStateEntered(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// The state has faded out or was cut off. Deactivating the animator's object does not count.
    virtual void WhenStateLeft(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    ENGINE_CLASS(StateBehaviour, Record)
};

/// A value by which code steers a controller. In data it is its first value, a bool or a number, or "Trigger".
struct AnimatorParameter {
    double Initial = 0;
    /// A trigger stays set until a transition uses it.
    bool IsTrigger = false;
};

ENGINE_PLAIN_CODEC(AnimatorParameter, Number);

/// One thing that a layer can be doing.
struct AnimatorState {
    std::string Name;
    /// Without one the state lasts a second and moves nothing.
    Ref<AnimationClip> Clip;
    float Speed = 1;
    /// A parameter that multiplies the speed.
    std::string SpeedParameter;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;

    ENGINE_STRUCT(AnimatorState)
};

/// A way from one state to another.
struct AnimatorTransition {
    /// Left out, it leads from any state; but from `To` itself only by a trigger.
    std::string From;
    std::string To;
    /// All must hold: "Moving", "!Moving", "Hit", "State == 2", "Speed > 0.1" (also !=, <, <=, >=).
    std::vector<std::string> When;
    /// The normalised time to wait for; in a loop it comes round again. Left out, it is 1 if there is no condition.
    float ExitTime = -1;
    /// The seconds of the cross-fade.
    float Duration = 0.1f;

    ENGINE_STRUCT(AnimatorTransition)
};

/// A state machine whose pose is laid over that of the layers before it.
struct AnimatorLayer {
    float Weight = 1;
    /// Whether its relative tracks build on the layers before it instead of the rest pose.
    bool Additive = false;
    /// The layer starts in the first.
    std::vector<AnimatorState> States;
    /// The first that applies is taken, also during a cross-fade.
    std::vector<AnimatorTransition> Transitions;

    ENGINE_STRUCT(AnimatorLayer)
};

/// The states of a kind of model and the ways between them. Any number of animators share one.
class AnimatorController : public Asset {
public:
    std::map<std::string, AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    /// Checks the names and conditions. Code that fills a controller calls it last.
    void AfterLoad() override;

private:
    friend class Animator;

    std::shared_ptr<const ControllerPlan> _plan;

    ENGINE_CLASS(AnimatorController, Asset)
};

}  // namespace engine
