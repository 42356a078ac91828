#pragma once

#include "core/events/safe_event.h"
#include "engine/physics/collision.h"
#include "modes/paunchrally/paunchrally_character_controller.h"

namespace vantric {

/// Counts the racers that reach a platform of the course, and tells in which place the player arrived.
class PlatformTrigger : public engine::Component {
public:
    /// The player's place, 1 for first.
    static inline engine::PerWorld<SafeEvent<int>> PlayerTouchPlatform;

    /// The start counts no places.
    bool isFirstPlatform = false;
    /// In order of arrival.
    std::vector<engine::Ref<PaunchRallyCharacterController>> touchedPlayers;

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenDestroyed() override { touchedPlayers.clear(); }
    void Touch(const engine::SceneObject& other);

    ENGINE_CLASS(PlatformTrigger, engine::Component)
};

}  // namespace vantric
