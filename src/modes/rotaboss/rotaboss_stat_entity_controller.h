#pragma once

#include <unordered_map>

#include "core/events/safe_event.h"

namespace vantric {

/// Gives a scene object named numeric stats, such as stamina or health, each clamped and with its own events.
class RotaBossStatEntityController : public engine::Component {
public:
    /// One named value, with the bounds that apply to it and events for its changes.
    class Stat : public engine::Record {
    public:
        /// Which bounds apply: the minimum or the initial value below, the initial value or the maximum above.
        enum class ClampType { MinMax = 0, MinInitial = 1, InitialMax = 2 };

        /// Every applied change.
        engine::SceneEvent<> OnValueChanged;
        /// The value went down and is still above 0.
        engine::SceneEvent<> OnValueReduced;
        /// The value is 0 or less after a change; raised again at each such change.
        engine::SceneEvent<> OnAllValueLost;
        /// Every applied change: (current value, initial value).
        SafeEvent<float, float> OnCurrentValueChanged;

        const std::string& ID() const { return _id; }
        float InitialValue() const { return _initialValue; }
        float CurrentValue() const { return _currentValue; }
        /// Of the initial value; the current value itself when the initial value is 0.
        float CurrentPercentage() const { return _initialValue == 0 ? _currentValue : _currentValue / _initialValue; }
        bool HasValue() const { return _currentValue > 0; }

        /// Adds the initial value to the current one.
        void Initialize() { OffsetCurrentValue(_initialValue); }
        float Clamp(float value) const;
        /// A decrease is ignored while the value cannot change; an increase always applies.
        void OffsetCurrentValue(float offset);
        /// Ignored while the value cannot change, in either direction.
        void SetCurrentValue(float value);
        void LoseAllValue() { OffsetCurrentValue(-_currentValue); }
        void SetCanChangeValue(bool canChangeValue) { _canChangeValue = canChangeValue; }

    private:
        void Apply(float value);

        std::string _id;
        bool _canChangeValue = true;
        float _initialValue = 1;
        float _currentValue = 0;
        float _minValue = 0;
        float _maxValue = 1;
        ClampType _clampType = ClampType::MinInitial;

        ENGINE_CLASS(Stat, engine::Record)
    };

    /// None when the entity has no stat of that ID.
    std::shared_ptr<Stat> GetStatByID(const std::string& id) const;
    void LoseAllValueOnAllStats();
    /// Lowers every stat by that share of its initial value.
    void LoseInitialValuePercentageOnAllStats(float percentage);

private:
    void WhenCreated() override;

    std::vector<std::shared_ptr<Stat>> _statList;
    std::unordered_map<std::string, std::shared_ptr<Stat>> _idToStatDict;

    ENGINE_CLASS(RotaBossStatEntityController, engine::Component)
};

ENGINE_ENUM(RotaBossStatEntityController::Stat::ClampType, MinMax, MinInitial, InitialMax)

}  // namespace vantric
