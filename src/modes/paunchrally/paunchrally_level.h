#pragma once

#include "engine/render/material.h"

namespace vantric {

class PaunchRallyCharacterController;
class PaunchRallyPlatform;

/// The trigger at the end of the course.
class PaunchRallyGoalPlatform : public engine::Component {
public:
    /// Told of each racer that enters.
    engine::ListenerList<engine::Ref<PaunchRallyCharacterController>> OnGoalEntered;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(PaunchRallyGoalPlatform, engine::Component)
};

/// The root of a race level: its goal, spawn points and platforms in course order. It brings its own sky and
/// navigation data when it is made.
class PaunchRallyLevel : public engine::Component {
public:
    /// Told of the racer that reached the goal.
    engine::ListenerList<engine::Ref<PaunchRallyCharacterController>> OnGameOver;

    engine::Ref<PaunchRallyGoalPlatform> Goal;
    /// Entry 0 is the player's; entry t, from 1, that of team t.
    std::vector<engine::Ref<engine::Transform>> PlayerSpawnPoints;
    std::vector<engine::Ref<PaunchRallyPlatform>> Platforms;
    /// Its colours "_SkyTop", "_SkyHorizon" and "_SkyBottom", where it has them, become the scene's sky.
    engine::Ref<engine::Material> SkyboxMaterial;

    void GoalEnteredListener(engine::Ref<PaunchRallyCharacterController> character);

private:
    void WhenCreated() override;
    void ApplySky() const;
    void InstallNavigation();

    ENGINE_CLASS(PaunchRallyLevel, engine::Component)
};

}  // namespace vantric
