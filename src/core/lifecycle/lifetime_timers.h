#pragma once

#include "engine/engine.h"

namespace vantric {

/// Ends its object's life some time after each enable.
class LifetimeTimerBase : public engine::Component {
public:
    float TimeToDestoy = 1;  // seconds

    virtual void DestroyCustom() { engine::Destroy(GetSceneObject()); }

protected:
    virtual bool UsesRealTime() const = 0;
    void CancelTimer() { CancelCalls("DestroyCustom"); }

private:
    void WhenEnabled() override;
    void EachFrame() override;

    /// In real time.
    float _startTime = 0;

    ENGINE_CLASS(LifetimeTimerBase, engine::Component)
};

/// Destroys its object after a while.
class DestroyTimed : public LifetimeTimerBase {
public:
    bool UseUnscaledTime = false;

private:
    bool UsesRealTime() const override { return UseUnscaledTime; }

    ENGINE_CLASS(DestroyTimed, LifetimeTimerBase)
};

/// Destroys its object after a while of real time, in a pause too.
class DestroyTimedUnscaled : public LifetimeTimerBase {
    bool UsesRealTime() const override { return true; }

    ENGINE_CLASS(DestroyTimedUnscaled, LifetimeTimerBase)
};

/// Returns a pooled instance a while after each spawn.
class DespawnTimed : public LifetimeTimerBase {
public:
    engine::Ref<engine::Transform> MyTransform;
    bool UseUnscaledTime = false;

    void DestroyCustom() override;

private:
    bool UsesRealTime() const override { return UseUnscaledTime; }
    // The pool's messages.
    void OnDespawned() { CancelTimer(); }
    void OnDespawnedSilent() { CancelTimer(); }

    ENGINE_CLASS(DespawnTimed, LifetimeTimerBase)
};

/// Lets a wired event destroy an object.
class DestroyEffect : public engine::Component {
public:
    void DestroyThisObject() { engine::Destroy(GetSceneObject()); }
    void DestroyCustomObject(engine::Ref<engine::SceneObject> object) { engine::Destroy(object); }

    ENGINE_CLASS(DestroyEffect, engine::Component)
};

}  // namespace vantric
