#pragma once

#include "engine/physics/collision.h"

namespace vantric {

/// A cannon ball: it flies at a set, slowly falling speed, whatever it hits, and is removed after a while.
class ShardVolleyBall : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> MyRigidbody;
    /// Seconds from enabling to removal.
    float TimeToDespawn = 3;
    /// Imposed at every physics step, in units per second.
    engine::Vector3 Velocity{0, 0, -50};
    /// The z velocity rises towards this.
    float MinVelocity = -1;
    /// Rise of the z velocity, per second.
    float VelocityZDeceleration = 5;
    /// Removed during play, not at unset-up.
    engine::SceneEvent<> OnGameplayDestroyEvent;

    void DestroyTimed();
    void CustomDestroy(bool isGameplay);

private:
    void WhenEnabled() override;
    void EachPhysicsStep() override;
    void WhenCollisionEntered(const engine::Collision& collision) override;

    bool _didCollideFirstGlass = false;

    ENGINE_CLASS(ShardVolleyBall, engine::Component)
};

}  // namespace vantric
