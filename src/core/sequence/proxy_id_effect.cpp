/*
 * Lets a step run another one that is found by ID through the scene's registry. Setup finds the
 * other step and may set it up; executing finds it again, then either runs it or releases it. When
 * the proxy waits, it listens to the other step's OnExecuted and completes from that handler, so
 * the listener has to come off on every way out: completion, disabling or a new execution.
 */
#include "core/sequence/proxy_id_effect.h"

#include "core/sequence/composite_effect.h"
#include "core/sequence/waiting_effects.h"

namespace vantric {

using engine::Format;
using engine::Log;
using engine::Quoted;

ENGINE_DESCRIBE(ProxyIDEffectController, Instance, Register, Unregister, GetEffect)
ENGINE_DESCRIBE(ProxyIDEffect, OtherEffectID, _otherEffectID, _continue, _waitForOtherEffect, _resetIfComposite,
                _requiresOtherEffect)

void ProxyIDEffectController::Register(SequenceEffectBase& effect) {
    // Steps without an ID would otherwise all claim the same key and be reported as duplicates.
    if (!effect.ID().empty()) IDRegistry::Register(effect);
}

engine::Ref<SequenceEffectBase> ProxyIDEffectController::GetEffect(std::string_view id) {
    if (const auto known = Find(id)) return known;
    // Finds steps that have not registered themselves. Registering a known step again changes
    // nothing, as it already holds its ID.
    for (const auto effect : engine::FindAll<SequenceEffectBase>()) Register(*effect);
    const auto found = Find(id);
    if (!found) Log::Error(Format("ProxyIDEffectController - Cannot find effect with ID = {0}", Quoted(id)), this);
    return found;
}

void ProxyIDEffect::SetOtherEffectID(std::string id, bool isContinue) {
    _otherEffectID = std::move(id);
    _continue = isContinue;
    Setup();
}

void ProxyIDEffect::Setup() {
    // The other step may be a composite that lists this proxy.
    if (_isSettingUp) return;
    const auto registry = ProxyIDEffectController::Instance();
    _otherEffect = registry ? registry->GetEffect(_otherEffectID) : nullptr;
    if (!_otherEffect) {
        Log::Error(Format("Cannot find Effect with ID = {0} - from game object name {1}", Quoted(_otherEffectID),
                          Quoted(GetSceneObject().Name())),
                   this);
    } else if (_requiresOtherEffect) {
        // While this is set, a composite that sets up this proxy in turn gets an immediate return
        // instead of endless recursion.
        _isSettingUp = true;
        engine::Guarded(_otherEffect.Get(), "Setup", [this] { _otherEffect->Setup(); });
        _isSettingUp = false;
    }
}

void ProxyIDEffect::WhenDisabled() {
    SequenceEffectBase::WhenDisabled();
    StopWaiting();
}

void ProxyIDEffect::CustomExecute() {
    const std::string& name = GetSceneObject().Name();
    const auto registry = ProxyIDEffectController::Instance();
    if (!registry) {
        Log::Error("ProxyIDEffectController is null - called from " + name, this);
        return;
    }
    // Looked up afresh, because the registry may have changed since Setup.
    _otherEffect = registry->GetEffect(_otherEffectID);
    if (!_otherEffect && _requiresOtherEffect) {
        Log::Error(Format("Cannot find Effect with ID = {0} on ProxyIDEffect on {1}", Quoted(_otherEffectID), name),
                   this);
    } else if (!_otherEffect) {
        Complete();
    } else if (!_continue) {
        ExecuteOther();
    } else if (const auto gate = _otherEffect.As<ExternallyEnabledEffect>()) {
        gate->Continue();
    }
}

void ProxyIDEffect::ExecuteOther() {
    if (_waitForOtherEffect) {
        // Drops an earlier wait, so that a second execution does not leave two listeners behind.
        StopWaiting();
        _awaitedEffect = _otherEffect;
        // Listens before Execute, because a step such as EventEffect completes inside that call.
        _awaitedEffect->OnExecuted.AddListener(this, &ProxyIDEffect::HandleOtherExecuted);
    }
    const auto composite = _otherEffect.As<CompositeEffect>();
    // A composite plays the step after its current index, so going back to -1 makes it begin at
    // step 0.
    if (composite && _resetIfComposite) composite->ResetToFirstStep();
    _otherEffect->Execute();
    if (!_waitForOtherEffect) Complete();
}

void ProxyIDEffect::StopWaiting() {
    // The listener comes off _awaitedEffect, not _otherEffect, which a later lookup may have
    // replaced.
    const auto awaited = std::exchange(_awaitedEffect, nullptr);
    if (awaited) awaited->OnExecuted.RemoveListener(this, &ProxyIDEffect::HandleOtherExecuted);
}

void ProxyIDEffect::HandleOtherExecuted() {
    // Comes before Complete, which may lead to this proxy executing again; the new listener must
    // survive.
    StopWaiting();
    Complete();
}

}  // namespace vantric
