#pragma once

#include <map>

#include "effects/conditions/execution_conditions.h"

namespace vantric {

/// Who shares a condition: nobody, all with the same ID, or all.
enum class ScopeType { Local, ID, Global };
ENGINE_ENUM(ScopeType, Local, ID, Global)

/// Stands for a condition of class `T` that many effects may share. Each closed form describes these members.
template <class T>
class ExecutionScopeSerializableCondition : public SerializableIDConditionBase {
public:
    ScopeType ScopeMode = ScopeType::Local;
    /// When the shared condition is missing, the local one becomes it, in place of one with the defaults.
    bool UseLocalConditionForOtherModes = false;
    std::shared_ptr<T> LocalCondition = std::make_shared<T>();

    /// Made if it is missing.
    std::shared_ptr<T> GetScopedCondition() {
        if (ScopeMode == ScopeType::Local) return Local();
        std::shared_ptr<T>& shared = ScopeMode == ScopeType::ID ? (*_idToConditionDict)[ID] : *_globalCondition;
        if (!shared) shared = UseLocalConditionForOtherModes ? Local() : std::make_shared<T>();
        return shared;
    }

    bool IsValid() override { return GetScopedCondition()->IsValid(); }
    void Consume() override { GetScopedCondition()->Consume(); }
    void Reset() override { GetScopedCondition()->Reset(); }

    /// The first call on each wrapper drops all that is shared.
    void Initialize() {
        if (!std::exchange(_didInitialize, true)) GlobalInitialize();
        GetScopedCondition();
    }

    static void GlobalInitialize() {
        _globalCondition->reset();
        _idToConditionDict->clear();
    }

    void Deinitialize() {
        if (ScopeMode == ScopeType::ID) _idToConditionDict->erase(ID);
    }

    void InitializeLocalCondition() {
        if (!LocalCondition) LocalCondition = std::make_shared<T>();
    }

    /// Loading or copying a wrapper must not reset what others share. The local condition resets itself.
    void AfterLoad() override { InitializeLocalCondition(); }

private:
    std::shared_ptr<T> Local() {
        InitializeLocalCondition();
        return LocalCondition;
    }

    static inline engine::PerWorld<std::shared_ptr<T>> _globalCondition;
    static inline engine::PerWorld<std::map<std::string, std::shared_ptr<T>>> _idToConditionDict;

    bool _didInitialize = false;
};

/// A number of runs that many effects may share.
class ExecutionScopeConsumableCountSerializableCondition
    : public ExecutionScopeSerializableCondition<ExecutionConsumableCountSerializableCondition> {
    ENGINE_CLASS(ExecutionScopeConsumableCountSerializableCondition, SerializableIDConditionBase)
};

/// Holds one condition of each kind, for trying them out in a scene.
class TestSerializableConditions : public engine::Component {
public:
    ExecutionModuloCountSerializableCondition ExecutionModuloCount;
    ExecutionConsumableCountSerializableCondition ExecutionConsumableCount;
    ExecutionChanceSerializableCondition ExecutionChance;
    ExecutionTimeSinceLastCallSerializableCondition ExecutionTimeSinceLastCall;
    ExecutionScopeConsumableCountSerializableCondition ScopeConsumableCount;

private:
    void WhenCreated() override { ScopeConsumableCount.Initialize(); }
    void WhenDestroyed() override { ScopeConsumableCount.Deinitialize(); }

    ENGINE_CLASS(TestSerializableConditions, engine::Component)
};

}  // namespace vantric
