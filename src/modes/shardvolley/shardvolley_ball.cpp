/*
 * Drives a ball at its own stored velocity and reports its first glass contact and its timeout to
 * the cannon manager. The timeout does not destroy the ball directly: the manager drops it from
 * its list, then calls CustomDestroy.
 */
#include "modes/shardvolley/shardvolley_ball.h"

#include "modes/shardvolley/shardvolley_cannon_manager.h"
#include "modes/shardvolley/shardvolley_glass.h"

namespace vantric {

ENGINE_DESCRIBE(ShardVolleyBall, ENGINE_OWN(MyRigidbody), TimeToDespawn, Velocity, MinVelocity, VelocityZDeceleration,
                OnGameplayDestroyEvent, _didCollideFirstGlass, DestroyTimed, CustomDestroy)

void ShardVolleyBall::WhenEnabled() {
    CallLater("DestroyTimed", TimeToDespawn, &ShardVolleyBall::DestroyTimed);
    MyRigidbody->SetVelocity(Velocity);
}

void ShardVolleyBall::EachPhysicsStep() {
    // The minimum stops the rise from overshooting MinVelocity. With the defaults, z goes from -50
    // to about -35 in the three seconds before removal.
    if (Velocity.z < MinVelocity)
        Velocity.z = std::min(MinVelocity, Velocity.z + VelocityZDeceleration * engine::Time::Step());
    // Whatever a contact did to the body in the last step.
    MyRigidbody->SetVelocity(Velocity);
}

void ShardVolleyBall::WhenCollisionEntered(const engine::Collision& collision) {
    // The flag lets a ball report one glass at most, however many it hits.
    if (_didCollideFirstGlass || !collision.OtherObject().GetComponent<ShardVolleyGlass>()) return;
    _didCollideFirstGlass = true;
    ShardVolleyCannonManager::Instance()->OnBallCollidedFirstGlass(this);
}

void ShardVolleyBall::DestroyTimed() {
    ShardVolleyCannonManager::Instance()->OnBallDestroy(this);
}

void ShardVolleyBall::CustomDestroy(bool isGameplay) {
    if (isGameplay) OnGameplayDestroyEvent.Invoke();
    engine::Destroy(GetSceneObject());
}

}  // namespace vantric
