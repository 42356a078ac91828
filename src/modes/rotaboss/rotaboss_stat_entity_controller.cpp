/*
 * Keeps an entity's stats within their bounds and announces their changes. Offsets and direct sets
 * both end in Apply, which clamps, stores and then raises the events. The stats are initialized
 * and indexed by ID when the component is created, so a lookup before that finds none.
 */
#include "modes/rotaboss/rotaboss_stat_entity_controller.h"

namespace vantric {

using Stat = RotaBossStatEntityController::Stat;

ENGINE_DESCRIBE(RotaBossStatEntityController::Stat, _id, _canChangeValue, _initialValue, _currentValue, _minValue,
                _maxValue, _clampType, OnValueChanged, OnValueReduced, OnAllValueLost, ID, InitialValue, CurrentValue,
                CurrentPercentage, HasValue, Initialize, Clamp, OffsetCurrentValue, SetCurrentValue, LoseAllValue,
                SetCanChangeValue)
ENGINE_DESCRIBE(RotaBossStatEntityController, _statList, GetStatByID, LoseAllValueOnAllStats,
                LoseInitialValuePercentageOnAllStats)

float Stat::Clamp(float value) const {
    switch (_clampType) {
        case ClampType::MinMax: return engine::Clamp(value, _minValue, _maxValue);
        case ClampType::MinInitial: return engine::Clamp(value, _minValue, _initialValue);
        // InitialMax: the initial value is the floor here, so a loss cannot take the stat below
        // it.
        default: return engine::Clamp(value, _initialValue, _maxValue);
    }
}

void Stat::OffsetCurrentValue(float offset) {
    // A locked stat can still be refilled, and Initialize still works on it, since both are
    // increases.
    if (offset < 0 && !_canChangeValue) return;
    Apply(_currentValue + offset);
}

void Stat::SetCurrentValue(float value) {
    if (_canChangeValue) Apply(value);
}

void Stat::Apply(float value) {
    const float old = _currentValue;
    // Stored before the events, so listeners read the new value. The change events are raised even
    // if clamping leaves the value as it was.
    _currentValue = Clamp(value);
    OnValueChanged.Invoke();
    OnCurrentValueChanged.Invoke(_currentValue, _initialValue);
    if (_currentValue <= 0) {
        // A fall to 0 raises this event instead of OnValueReduced: from 0.5 to 0.2 is a reduction,
        // from 0.2 to 0 a loss of all value.
        OnAllValueLost.Invoke();
    } else if (old > _currentValue) {
        OnValueReduced.Invoke();
    }
}

void RotaBossStatEntityController::WhenCreated() {
    for (const auto& stat : _statList) {
        stat->Initialize();
        // A later stat of the same ID stays in the list but is not found by it.
        if (!_idToStatDict.try_emplace(stat->ID(), stat).second) {
            engine::Log::Warning("A second stat with the ID " + stat->ID() + " is not looked up.", this);
        }
    }
}

std::shared_ptr<Stat> RotaBossStatEntityController::GetStatByID(const std::string& id) const {
    const auto entry = _idToStatDict.find(id);
    return entry == _idToStatDict.end() ? nullptr : entry->second;
}

void RotaBossStatEntityController::LoseAllValueOnAllStats() {
    // Goes through the list and not the lookup, so stats with a repeated ID are included.
    for (const auto& stat : _statList) stat->LoseAllValue();
}

void RotaBossStatEntityController::LoseInitialValuePercentageOnAllStats(float percentage) {
    // The share is a fraction of the initial value, not of the current one: 0.25 of an initial 80
    // takes 20, whether 80 or 30 is left. Locked stats keep their value.
    for (const auto& stat : _statList) stat->OffsetCurrentValue(-(stat->InitialValue() * percentage));
}

}  // namespace vantric
