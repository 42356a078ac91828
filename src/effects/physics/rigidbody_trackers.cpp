/*
 * Watches the speed and spin of rigid bodies and raises events when they cross thresholds. Sleep
 * trackers join a shared manager when created and leave it when destroyed. The manager judges its
 * whole list again after each change and in each physics step, but raises its event only when the
 * combined answer flips. The velocity and collision trackers work without the manager, one by
 * comparing in each physics step, the other when a contact begins.
 */
#include "effects/physics/rigidbody_trackers.h"

namespace vantric {

ENGINE_DESCRIBE(RigidbodySleepTrackerManager, VelocityThreshold, AngularVelocityThreshold, AllSleep, TrackerList,
                AddTracker, RemoveTracker, Instance)
ENGINE_DESCRIBE(RigidbodySleepTracker, ENGINE_OWN(RB))
ENGINE_DESCRIBE(RigidbodyVelocityTracker, ENGINE_OWN(MyRigidbody), VelocityThreshold, IsLower, OnHigherVelocityAchieved,
                OnLowerVelocityAchieved)
ENGINE_DESCRIBE(RigidbodyCollisionTracker, ENGINE_OWN(MyRigidbody), VelocityThreshold, AngularVelocityThreshold,
                OnCollisionAboveThreshold)

namespace {

/// Strictly faster, in speed or else in spin.
bool IsFaster(const engine::Rigidbody& body, float speed, float spin) {
    // Comparing squares spares two square roots, and makes a negative threshold act like its
    // positive.
    return body.Velocity().LengthSquared() > speed * speed || body.AngularVelocity().LengthSquared() > spin * spin;
}

}  // namespace

void RigidbodySleepTrackerManager::AddTracker(engine::Ref<RigidbodySleepTracker> tracker) {
    TrackerList.push_back(tracker);
    CheckSleep();
}

void RigidbodySleepTrackerManager::RemoveTracker(engine::Ref<RigidbodySleepTracker> tracker) {
    // Removes every equal entry, so a tracker that was added twice is gone after one call.
    std::erase(TrackerList, tracker);
    CheckSleep();
}

void RigidbodySleepTrackerManager::CheckSleep() {
    if (_isQuitting) return;
    // An empty list, an empty reference and a tracker without a body all count as at rest.
    const bool allSleep =
        std::ranges::none_of(TrackerList, [this](const auto& tracker) { return tracker && IsAwake(*tracker); });
    if (allSleep == AllSleep) return;
    // Stored before the event, so a listener that adds or removes a tracker, and so comes back
    // into this method, compares against the new state.
    AllSleep = allSleep;
    OnAllSleepChanged.Invoke(allSleep);
}

bool RigidbodySleepTrackerManager::IsAwake(const RigidbodySleepTracker& tracker) const {
    return tracker.RB && IsFaster(*tracker.RB, VelocityThreshold, AngularVelocityThreshold);
}

void RigidbodySleepTracker::WhenCreated() {
    if (const auto manager = RigidbodySleepTrackerManager::Instance()) manager->AddTracker(this);
}

void RigidbodySleepTracker::WhenDestroyed() {
    if (_isQuitting) return;
    if (const auto manager = RigidbodySleepTrackerManager::Instance()) manager->RemoveTracker(this);
}

void RigidbodyVelocityTracker::EachPhysicsStep() {
    const float squaredSpeed = MyRigidbody->Velocity().LengthSquared();
    const float squaredThreshold = VelocityThreshold * VelocityThreshold;
    // Exactly at the threshold counts as higher. As IsLower starts out true, a body that is
    // already fast raises the higher event in its first step.
    if (IsLower && squaredSpeed >= squaredThreshold) {
        IsLower = false;
        OnHigherVelocityAchieved.Invoke();
    } else if (!IsLower && squaredSpeed < squaredThreshold) {
        IsLower = true;
        OnLowerVelocityAchieved.Invoke();
    }
}

void RigidbodyCollisionTracker::WhenCollisionEntered(const engine::Collision&) {
    if (IsFaster(*MyRigidbody, VelocityThreshold, AngularVelocityThreshold)) OnCollisionAboveThreshold.Invoke();
}

}  // namespace vantric
