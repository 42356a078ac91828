#pragma once

#include "core/sequence/id_registry.h"
#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// Finds steps anywhere in the scene by their ID.
class ProxyIDEffectController : public IDRegistry<ProxyIDEffectController, SequenceEffectBase> {
public:
    /// Ignores a step without an ID.
    void Register(SequenceEffectBase& effect);
    /// A miss registers every step in the scene and looks again; a second miss is an error.
    engine::Ref<SequenceEffectBase> GetEffect(std::string_view id);

    ENGINE_CLASS(ProxyIDEffectController, engine::Component)
};

/// Stands for a step elsewhere in the scene: it executes that step, or releases it.
class ProxyIDEffect : public SequenceEffectBase {
public:
    const std::string& OtherEffectID() const { return _otherEffectID; }
    void SetOtherEffectID(std::string id, bool isContinue);
    void Setup() override;

private:
    void WhenDisabled() override;
    void CustomExecute() override;
    void ExecuteOther();
    void StopWaiting();
    void HandleOtherExecuted();

    std::string _otherEffectID;
    /// Whether it releases an ExternallyEnabledEffect. The proxy itself then never completes.
    bool _continue = false;
    bool _waitForOtherEffect = true;
    bool _resetIfComposite = false;
    /// Whether a missing step stalls the sequence, rather than being skipped.
    bool _requiresOtherEffect = true;
    engine::Ref<SequenceEffectBase> _otherEffect;
    /// The step that the proxy listens to, if any.
    engine::Ref<SequenceEffectBase> _awaitedEffect;
    bool _isSettingUp = false;

    ENGINE_CLASS(ProxyIDEffect, SequenceEffectBase)
};

}  // namespace vantric
