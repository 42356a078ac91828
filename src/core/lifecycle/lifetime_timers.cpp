#include "core/lifecycle/lifetime_timers.h"

#include "core/services/pool.h"

namespace vantric {

ENGINE_DESCRIBE(LifetimeTimerBase, TimeToDestoy, DestroyCustom)
ENGINE_DESCRIBE(DestroyTimed, UseUnscaledTime)
ENGINE_DESCRIBE(DestroyTimedUnscaled)
ENGINE_DESCRIBE(DespawnTimed, ENGINE_OWN(MyTransform), UseUnscaledTime, OnDespawned, OnDespawnedSilent)
ENGINE_DESCRIBE(DestroyEffect, DestroyThisObject, DestroyCustomObject)

void LifetimeTimerBase::WhenEnabled() {
    CancelTimer();
    _startTime = engine::Time::RealNow();
    if (!UsesRealTime()) CallLater("DestroyCustom", TimeToDestoy, &LifetimeTimerBase::DestroyCustom);
}

void LifetimeTimerBase::EachFrame() {
    if (UsesRealTime() && engine::Time::RealNow() - _startTime >= TimeToDestoy) DestroyCustom();
}

void DespawnTimed::DestroyCustom() {
    Pool::Instance()->Despawn(MyTransform, /*reparentToPool=*/false, /*isNormalDespawn=*/true);
}

}  // namespace vantric
