#pragma once

#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// A step that plays a list of steps in turn. Whichever listed step completes, and whoever executed it, the one after
/// it plays next.
class CompositeEffect : public SequenceEffectBase {
public:
    const std::vector<engine::Ref<SequenceEffectBase>>& SequenceEffectList() const { return _sequenceEffectList; }

    /// Lists the steps on and below this object, in hierarchy order. Nested composites list their own.
    void CacheEffectsFromChildren();
    /// Sets the listed steps up, listens to them, and rewinds.
    void Setup() override;
    void ResetToFirstStep() { _currentEffectIndex = -1; }

    /// Completes the composite when no step is left.
    void PlayNextEffect();
    /// Jumps to a listed step. A composite that is jumped to plays from its start.
    void PlayEffect(engine::Ref<SequenceEffectBase> effectBase);
    void PlayEffectWithID(std::string_view id);

protected:
    void WhenEnabled() override;
    void CustomExecute() override { PlayNextEffect(); }

private:
    /// Adds the composites on and below this object that are not in `reached` yet, and those that they reach.
    void FindCompositesBelow(std::vector<engine::Ref<CompositeEffect>>& reached) const;
    void CollectOwnSteps();
    void PlayAt(int index);
    void HandleStepExecuted(engine::Ref<SequenceEffectBase> step);
    /// -1 for a step that is not listed.
    int IndexOf(engine::Ref<SequenceEffectBase> step) const;

    std::vector<engine::Ref<SequenceEffectBase>> _sequenceEffectList;
    /// Whether nested composites on inactive objects collect their steps too.
    bool _cacheInactive = false;
    bool _showLog = true;
    bool _cacheInEnable = false;
    bool _setupInEnable = false;
    /// The step last played or last completed.
    int _currentEffectIndex = -1;

    ENGINE_CLASS(CompositeEffect, SequenceEffectBase)
};

/// Jumps to another step of a composite. By default the jump takes the place of its completion, so it can close a loop.
class GoToSequenceStepIDEffect : public SequenceEffectBase {
public:
    engine::Ref<vantric::CompositeEffect> CompositeEffect() const { return _compositeEffect; }
    const std::string& SequenceEffectStepID() const { return _sequenceEffectStepID; }

    void Setup() override;
    void SetupData(engine::Ref<vantric::CompositeEffect> compositeEffect, std::string sequenceEffectStepID);

private:
    void CustomExecute() override;

    engine::Ref<vantric::CompositeEffect> _compositeEffect;
    std::string _sequenceEffectStepID;
    /// Whether it completes after the jump.
    bool _callOnExecute = false;
    /// Whether the jump goes to `_sequenceEffectBase` rather than to the ID.
    bool _useSequenceEffectBase = false;
    engine::Ref<SequenceEffectBase> _sequenceEffectBase;
    /// Whether Setup takes the nearest composite on or above this object.
    bool _cacheCompositeEffect = false;

    ENGINE_CLASS(GoToSequenceStepIDEffect, SequenceEffectBase)
};

/// Starts a composite from its first step, by default whenever it is enabled.
class SequenceEffectController : public engine::Component {
public:
    void Execute();
    void PlayNextEffect() { _effect->PlayNextEffect(); }
    void PlayEffectWithID(std::string_view id) { _effect->PlayEffectWithID(id); }

private:
    void WhenEnabled() override;

    engine::Ref<CompositeEffect> _effect;
    bool _executeOnEnable = true;

    ENGINE_CLASS(SequenceEffectController, engine::Component)
};

}  // namespace vantric
