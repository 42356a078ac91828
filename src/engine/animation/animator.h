#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

class ControllerPlayer;

/// Plays a controller on its object and the parts below it, on scaled time, between the tweens and `AfterFrame`.
///
/// The rest pose is the one that the parts have when the animator first runs; parts that the model lacks are skipped.
/// Disabling the animator holds it still. Deactivating its object puts states, parameters and weights back to the
/// controller's. A parameter, state or layer that the controller lacks is ignored, with one warning.
class Animator : public BuiltInComponent {
public:
    float Speed = 1;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Puts the parts back to rest, and starts afresh.
    void SetController(Ref<AnimatorController> controller);

    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
    bool GetBool(std::string_view name) { return GetParameter(name) != 0; }
    int GetInteger(std::string_view name) { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) { return static_cast<float>(GetParameter(name)); }

    /// Cuts to the state, on the first layer that has it. If it is playing and has not ended, it goes on.
    void Play(std::string_view state);
    /// Cuts to that moment of the state. A negative layer is the first that has the state.
    void Play(std::string_view state, int layer, float normalizedTime = 0);
    /// Fades to the state over a fraction of the length of the one being left.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTime = 0);

    /// During a cross-fade, the state that is fading in.
    AnimatorStateInfo CurrentState(int layer = 0);
    std::string CurrentStateName(int layer = 0) { return std::string(CurrentState(layer).Name); }
    bool IsInTransition(int layer = 0);

    float LayerWeight(int layer);
    /// The weight is clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

    /// Moves on by so many seconds and places the pose, as every frame does. With 0 it shows a `Play` at once.
    void Advance(float seconds);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetParameter(std::string_view name, double value);
    double GetParameter(std::string_view name);
    ControllerPlayer& Player();

    Ref<AnimatorController> _controller;
    /// Shared, so that it outlasts a behaviour that changes the controller.
    std::shared_ptr<ControllerPlayer> _player;

    ENGINE_CLASS(Animator, BuiltInComponent)
};

}  // namespace engine
