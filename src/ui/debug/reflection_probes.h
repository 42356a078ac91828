#pragma once

#include "core/events/value_events.h"

namespace vantric {

/// Reaches the first live component of a class by names. A failure is logged, and leaves the counters alone.
class TestReflection : public engine::Component {
public:
    std::string ComponentName = "ComponentName";
    std::string MethodName = "MethodName";
    std::string FieldName = "FieldName";
    std::string PropertyName = "PropertyName";
    // What is written next. Each write counts one up.
    int FieldIntValue = 1;
    int PropertyIntValue = 1;

    void CallMethod();
    void SetIntField();
    void SetIntProperty();

private:
    void WithTarget(const std::function<void(engine::Component&)>& action) const;

    ENGINE_CLASS(TestReflection, engine::Component)
};

/// Has a field, a property and an operation to reach by name, and announces what happens to them.
class TestReflectionTarget : public engine::Component {
public:
    int IntVariableName = 0;
    StringEvent OnAwakeField;
    StringEvent OnAwakeProperty;
    StringEvent OnIntVariableNameChanged;
    StringEvent OnIntPropertyNameChanged;
    engine::SceneEvent<> OnMethodCalled;

    int IntPropertyName() const { return _propertyValue; }
    void SetIntPropertyName(int value);
    void MethodName() { OnMethodCalled.Invoke(); }

private:
    void WhenCreated() override;
    void EachFrame() override;

    int _lastValue = 0;
    int _propertyValue = 0;

    ENGINE_CLASS(TestReflectionTarget, engine::Component)
};

}  // namespace vantric
