/*
 * Exercises access by name from both ends. One component looks up another by class name and calls,
 * writes or sets the member whose name it holds, with errors caught in one shared wrapper. The
 * other component answers with events: its property announces from inside the setter, whereas its
 * plain field has to be compared once a frame.
 */
#include "ui/debug/reflection_probes.h"

#include "ui/devoptions/typed_value.h"

namespace vantric {

ENGINE_DESCRIBE(TestReflection, ComponentName, MethodName, FieldName, PropertyName, FieldIntValue, PropertyIntValue,
                CallMethod, SetIntField, SetIntProperty)
ENGINE_DESCRIBE(TestReflectionTarget, IntVariableName, OnAwakeField, OnAwakeProperty, OnIntVariableNameChanged,
                OnIntPropertyNameChanged, OnMethodCalled, IntPropertyName, MethodName)

void TestReflection::CallMethod() {
    WithTarget(
        [&](engine::Component& target) { target.GetClass().RequireMember(MethodName).Call(engine::SelfOf(target)); });
}

void TestReflection::SetIntField() {
    WithTarget([&](engine::Component& target) {
        TypedValue(FieldIntValue).WriteField(target, FieldName);
        // Reached only if the write did not throw. At the largest int the counter stays put rather
        // than overflowing.
        FieldIntValue = engine::SaturatingAdd(FieldIntValue, 1);
    });
}

void TestReflection::SetIntProperty() {
    WithTarget([&](engine::Component& target) {
        const engine::Member& property = target.GetClass().RequireMember(PropertyName);
        // The lookup finds operations too, as CallMethod relies on, so a member without a setter
        // is turned away here.
        if (property.Setters.empty()) throw engine::Error(PropertyName + " is no property that can be set");
        property.Set(engine::SelfOf(target), PropertyIntValue);
        PropertyIntValue = engine::SaturatingAdd(PropertyIntValue, 1);
    });
}

void TestReflection::WithTarget(const std::function<void(engine::Component&)>& action) const {
    engine::Component* target = FindComponentByClassName(ComponentName);
    if (target) engine::Guarded(this, "Reaching a member by name", [&] { action(*target); });
}

void TestReflectionTarget::SetIntPropertyName(int value) {
    _propertyValue = value;
    OnIntPropertyNameChanged.Invoke(engine::ToText(value));
}

void TestReflectionTarget::WhenCreated() {
    // Without this, a starting value other than 0 would be announced as a change in the first
    // frame.
    _lastValue = IntVariableName;
    OnAwakeField.Invoke(engine::ToText(IntVariableName));
    OnAwakeProperty.Invoke(engine::ToText(_propertyValue));
}

void TestReflectionTarget::EachFrame() {
    // Stores the new value while comparing the old one, so going from 0 to 5 announces "5" once.
    if (std::exchange(_lastValue, IntVariableName) == IntVariableName) return;
    OnIntVariableNameChanged.Invoke(engine::ToText(IntVariableName));
}

}  // namespace vantric
