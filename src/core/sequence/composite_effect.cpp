/*
 * Plays a list of steps one after another, where a step may itself be a composite with its own
 * list. CacheEffectsFromChildren gathers the lists, Setup subscribes to each step, and Execute may
 * follow only then. PlayAt starts a step, and its completion comes back through
 * HandleStepExecuted, which moves on to the next one until the composite itself completes. A go-to
 * step breaks this order by asking a composite to play a chosen step.
 */
#include "core/sequence/composite_effect.h"

#include "core/util/check_index.h"

namespace vantric {

using engine::Format;
using engine::Log;
using engine::Quoted;
using engine::Ref;

namespace {

/// The composite that encloses a step most closely. Of several on one object, each encloses those after it.
Ref<CompositeEffect> OwnerOf(Ref<SequenceEffectBase> step) {
    for (Ref<engine::Transform> level = step->GetTransform(); level; level = level->Parent()) {
        Ref<CompositeEffect> owner;
        for (const auto composite : level->GetComponents<CompositeEffect>()) {
            // Stops at the step itself, so a composite never owns itself: with A before B on one
            // object, B belongs to A, and A to a composite further up. A step that is no composite
            // never matches, and gets the last one on the object.
            if (composite == step) break;
            owner = composite;
        }
        if (owner) return owner;
    }
    return {};
}

}  // namespace

ENGINE_DESCRIBE(CompositeEffect, SequenceEffectList, CacheEffectsFromChildren, ResetToFirstStep, PlayNextEffect,
                PlayEffect, PlayEffectWithID, _sequenceEffectList, _cacheInactive, _showLog, _cacheInEnable,
                _setupInEnable, _currentEffectIndex)
ENGINE_DESCRIBE(GoToSequenceStepIDEffect, CompositeEffect, SequenceEffectStepID, SetupData, _compositeEffect,
                _sequenceEffectStepID, _callOnExecute, _useSequenceEffectBase, _sequenceEffectBase,
                _cacheCompositeEffect)
ENGINE_DESCRIBE(SequenceEffectController, Execute, PlayNextEffect, PlayEffectWithID, _effect, _executeOnEnable)

void CompositeEffect::WhenEnabled() {
    SequenceEffectBase::WhenEnabled();
    // Collected before Setup, which subscribes only to the steps in the list at that time.
    if (_cacheInEnable) CacheEffectsFromChildren();
    if (_setupInEnable) Setup();
}

void CompositeEffect::CacheEffectsFromChildren() {
    std::vector<Ref<CompositeEffect>> reached{this};
    FindCompositesBelow(reached);
    for (const auto composite : reached) composite->CollectOwnSteps();
}

// Each composite that is found searches below itself in turn, by its own rule for inactive objects.
void CompositeEffect::FindCompositesBelow(std::vector<Ref<CompositeEffect>>& reached) const {
    const auto inactive = _cacheInactive ? engine::Inactive::Include : engine::Inactive::Skip;
    for (const auto composite : GetComponentsInChildren<CompositeEffect>(inactive)) {
        // A composite can turn up in the searches of several others above it. Skipping known ones
        // keeps each in the list once and ends the recursion.
        if (std::ranges::find(reached, composite) != reached.end()) continue;
        reached.push_back(composite);
        composite->FindCompositesBelow(reached);
    }
}

void CompositeEffect::CollectOwnSteps() {
    _sequenceEffectList = GetComponentsInChildren<SequenceEffectBase>();
    // The search also returns steps of nested composites. If A holds B and B holds a step, A keeps
    // B and drops the step, which B collects for itself.
    std::erase_if(_sequenceEffectList, [this](auto step) { return OwnerOf(step) != this; });
}

void CompositeEffect::Setup() {
    // A copy, since a step's set-up may have the list collected anew.
    for (const auto step : std::vector(_sequenceEffectList)) {
        step->Setup();
        step->OnExecuted.AddListener(this, &CompositeEffect::HandleStepExecuted);
    }
    ResetToFirstStep();
}

void CompositeEffect::PlayNextEffect() {
    // The signed size matters for an empty list: it gives -1 here, where an unsigned one would
    // wrap round to a huge number. With three steps, index 1 plays step 2, and index 2 completes
    // the composite.
    if (_currentEffectIndex >= std::ssize(_sequenceEffectList) - 1) {
        Complete();
    } else {
        PlayAt(_currentEffectIndex + 1);
    }
}

void CompositeEffect::PlayEffect(Ref<SequenceEffectBase> effectBase) {
    const int index = IndexOf(effectBase);
    if (index < 0) {
        Log::Error("PlayEffect was given a step that is not in sequence " + GetSceneObject().Name(), this);
        return;
    }
    // A nested composite may have advanced in an earlier run, so a jump to it starts it over.
    if (const auto composite = effectBase.As<CompositeEffect>()) composite->ResetToFirstStep();
    PlayAt(index);
}

void CompositeEffect::PlayEffectWithID(std::string_view id) {
    // The first step with the ID wins, and empty entries are skipped. If none has it, the sequence
    // stays where it is.
    const auto found = std::ranges::find_if(_sequenceEffectList, [id](auto step) { return step && step->ID() == id; });
    if (found != _sequenceEffectList.end()) {
        PlayEffect(*found);
    } else {
        Log::Info(Format("PlayEffectWithID {0} not found in sequence {1}", Quoted(id), GetSceneObject().Name()), this);
    }
}

void CompositeEffect::PlayAt(int index) {
    if (!CheckIndex(_sequenceEffectList, index, "_sequenceEffectList", this)) return;
    // Set before Execute, because a step that completes at once comes back through
    // HandleStepExecuted and moves the index on before Execute returns. Setting it afterwards
    // would undo that.
    _currentEffectIndex = index;
    SequenceEffectBase& step = *_sequenceEffectList[index];
    if (_showLog) {
        Log::Info(Format(R"(Executing effect of type "{0}" on object {1})", step.GetClass().Name(),
                         Quoted(step.GetSceneObject().Name())),
                  &step);
    }
    step.Execute();
}

void CompositeEffect::HandleStepExecuted(Ref<SequenceEffectBase> step) {
    if (_showLog && step) {
        Log::Warning(
            Format("On Executed listener {0} on composite {1}", step->GetClass().Name(), GetSceneObject().Name()),
            step.Get());
    }
    // The sequence goes on from the step that finished, which need not be the one started last,
    // since a jump may have moved the index meanwhile.
    _currentEffectIndex = IndexOf(step);
    PlayNextEffect();
}

int CompositeEffect::IndexOf(Ref<SequenceEffectBase> step) const {
    const auto found = std::find(_sequenceEffectList.begin(), _sequenceEffectList.end(), step);
    return found != _sequenceEffectList.end() ? static_cast<int>(found - _sequenceEffectList.begin()) : -1;
}

void GoToSequenceStepIDEffect::Setup() {
    // With caching on, this replaces a composite that was assigned earlier, be it through
    // SetupData.
    if (_cacheCompositeEffect) _compositeEffect = GetComponentInParent<vantric::CompositeEffect>();
}

void GoToSequenceStepIDEffect::SetupData(Ref<vantric::CompositeEffect> compositeEffect,
                                         std::string sequenceEffectStepID) {
    _compositeEffect = compositeEffect;
    _sequenceEffectStepID = std::move(sequenceEffectStepID);
}

void GoToSequenceStepIDEffect::CustomExecute() {
    if (_useSequenceEffectBase) {
        _compositeEffect->PlayEffect(_sequenceEffectBase);
    } else {
        _compositeEffect->PlayEffectWithID(_sequenceEffectStepID);
    }
    // The target has been started by now. If it is in the same composite as this step, completing
    // also plays the step after this one: a go-to at index 3 that targets 1 starts 1 and then 4.
    if (_callOnExecute) Complete();
}

void SequenceEffectController::Execute() {
    // The order matters: Setup works on the list collected here, and Execute relies on its
    // subscriptions to get from one step to the next.
    _effect->CacheEffectsFromChildren();
    _effect->Setup();
    _effect->Execute();
}

void SequenceEffectController::WhenEnabled() {
    if (_executeOnEnable) Execute();
}

}  // namespace vantric
