#pragma once

#include "core/events/value_events.h"
#include "core/services/input_manager_base.h"
#include "engine/render/renderer.h"
#include "modes/templates/curve_level_controller.h"

// What a scene needs around the runners and their builders to make a game of them.
namespace vantric {

/// Turns sideways drags and the arrow keys into steering, measured in widths of the screen.
class RunnerSteeringInput : public GameplayBehaviourInputManagerBase {
public:
    /// For each second that a key is held.
    float KeySpeed = 1;
    FloatEvent OnSteered;

    void Setup() override;

private:
    void OnTouchBegan(engine::Vector3 position) override { _lastX = position.x; }
    void OnTouchMoved(engine::Vector3 position) override;
    void OnTrackInput(bool hasInput) override;
    void Steer(float amount);

    /// None until this level has seen the pointer, which may have been pressed before it began.
    std::optional<float> _lastX;

    ENGINE_CLASS(RunnerSteeringInput, GameplayBehaviourInputManagerBase)
};

/// A trigger that raises an event when the object tagged "Player" runs into it.
class RunnerTrigger : public engine::Component {
public:
    engine::SceneEvent<> OnReached;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(RunnerTrigger, engine::Component)
};

/// Tints a piece of a curved track with its cell's colour.
class CurvePieceTint : public engine::Component, public ICurveColorDataSetupable {
public:
    engine::Ref<engine::Renderer> Renderer;

    void Setup(const GenericCurveColorData& colorData) override { Renderer->Tint = colorData.Color; }

    ENGINE_CLASS(CurvePieceTint, engine::Component)
};

}  // namespace vantric
