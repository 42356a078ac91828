#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/physics/collision.h"

namespace vantric {

class RigidbodySleepTracker;

/// Tells whether every tracked body has come to rest, and when that changes.
class RigidbodySleepTrackerManager : public SingletonMono<RigidbodySleepTrackerManager> {
public:
    /// Units a second; a body at this speed is at rest.
    float VelocityThreshold = 0.1f;
    /// Radians a second.
    float AngularVelocityThreshold = 0.1f;
    SafeEvent<bool> OnAllSleepChanged;
    bool AllSleep = true;
    std::vector<engine::Ref<RigidbodySleepTracker>> TrackerList;

    // Both check at once.
    void AddTracker(engine::Ref<RigidbodySleepTracker> tracker);
    void RemoveTracker(engine::Ref<RigidbodySleepTracker> tracker);

private:
    void EachPhysicsStep() override { CheckSleep(); }
    void WhenApplicationQuits() override { _isQuitting = true; }
    void CheckSleep();
    bool IsAwake(const RigidbodySleepTracker& tracker) const;

    bool _isQuitting = false;

    ENGINE_CLASS(RigidbodySleepTrackerManager, engine::Component)
};

/// Puts a body in the scene's sleep watch for as long as the tracker exists.
class RigidbodySleepTracker : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> RB;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenApplicationQuits() override { _isQuitting = true; }

    bool _isQuitting = false;

    ENGINE_CLASS(RigidbodySleepTracker, engine::Component)
};

/// Tells when a body's speed crosses a threshold, either way.
class RigidbodyVelocityTracker : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> MyRigidbody;
    float VelocityThreshold = 0.1f;
    /// Whether the body is taken to be below the threshold.
    bool IsLower = true;
    engine::SceneEvent<> OnHigherVelocityAchieved;
    engine::SceneEvent<> OnLowerVelocityAchieved;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(RigidbodyVelocityTracker, engine::Component)
};

/// Tells of contacts that begin while the body moves or spins faster than a threshold.
class RigidbodyCollisionTracker : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> MyRigidbody;
    float VelocityThreshold = 0.1f;
    float AngularVelocityThreshold = 0.1f;
    engine::SceneEvent<> OnCollisionAboveThreshold;

private:
    void WhenCollisionEntered(const engine::Collision&) override;

    ENGINE_CLASS(RigidbodyCollisionTracker, engine::Component)
};

}  // namespace vantric
