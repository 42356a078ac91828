#pragma once

#include "engine/device/device.h"
#include "engine/engine.h"

namespace vantric {

/// Says whether an action may run now. A condition starts reset, whether it is made, loaded or copied.
class SerializableConditionBase : public engine::Record {
public:
    virtual bool IsValid() = 0;
    /// Notes that the action ran.
    virtual void Consume() = 0;
    virtual void Reset() = 0;

    void AfterLoad() override { Reset(); }

    ENGINE_CLASS(SerializableConditionBase, engine::Record)
};

/// A condition with a name.
class SerializableIDConditionBase : public SerializableConditionBase {
public:
    std::string ID;

    ENGINE_CLASS(SerializableIDConditionBase, SerializableConditionBase)
};

/// Valid by chance. It keeps its answer until it is consumed.
class ExecutionChanceSerializableCondition : public SerializableConditionBase {
public:
    float Chance = 0.5f;

    bool IsValid() override;
    void Consume() override { Reset(); }
    void Reset() override { _isReady = false; }

private:
    bool _isNextChanceValid = false;
    bool _isReady = false;

    ENGINE_CLASS(ExecutionChanceSerializableCondition, SerializableConditionBase)
};

/// Valid a number of times.
class ExecutionConsumableCountSerializableCondition : public SerializableIDConditionBase {
public:
    int StartExecutionCount = 1;

    bool IsValid() override { return _currentExecutionCount > 0; }
    void Consume() override { _currentExecutionCount = engine::SaturatingAdd(_currentExecutionCount, -1); }
    void Reset() override { _currentExecutionCount = StartExecutionCount; }

private:
    int _currentExecutionCount = StartExecutionCount;

    ENGINE_CLASS(ExecutionConsumableCountSerializableCondition, SerializableIDConditionBase)
};

/// Valid the first time, and every so many times after that.
class ExecutionModuloCountSerializableCondition : public SerializableConditionBase {
public:
    /// With 0, only the first time.
    int Modulo = 1;

    bool IsValid() override { return (Modulo == 0 ? _currentExecutionCount : _currentExecutionCount % Modulo) == 0; }
    void Consume() override { _currentExecutionCount = engine::SaturatingAdd(_currentExecutionCount, 1); }
    void Reset() override { _currentExecutionCount = 0; }

private:
    int _currentExecutionCount = 0;

    ENGINE_CLASS(ExecutionModuloCountSerializableCondition, SerializableConditionBase)
};

/// Valid once enough scaled time has passed since it was consumed, or since the game began.
class ExecutionTimeSinceLastCallSerializableCondition : public SerializableConditionBase {
public:
    float MinTimeSinceLastCall = 0.1f;

    /// Whole seconds since 1970.
    static float ConvertToUnixTimestamp(engine::WallTime date);
    static float DateTimeNowTotalSeconds() { return ConvertToUnixTimestamp(engine::Device::WallClock()); }

    bool IsValid() override { return engine::Time::Now() >= _lastCallTime + MinTimeSinceLastCall; }
    void Consume() override { _lastCallTime = engine::Time::Now(); }
    void Reset() override { _lastCallTime = 0; }

private:
    float _lastCallTime = 0;

    ENGINE_CLASS(ExecutionTimeSinceLastCallSerializableCondition, SerializableConditionBase)
};

}  // namespace vantric
