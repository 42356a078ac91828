/*
 * Drives a priority property by hand. Adding or removing a request changes the property and then
 * copies its priorities and values into public lists, while the current value arrives separately,
 * through a subscription made before the first frame.
 */
#include "ui/debug/priority_probe.h"

#include "core/util/text_widgets.h"

namespace vantric {

ENGINE_DESCRIBE(TestPriorityProperty, TestPriority, TestValue, Priorities, Values, CurrentValue, AddPriority,
                RemovePriority)

void TestPriorityProperty::BeforeFirstFrame() {
    PPBool.Subscribe({this, &TestPriorityProperty::ValueChanged});
    // Fills in the starting value at once instead of waiting for a change.
    ValueChanged(PPBool.GetCurrentValue());
}

void TestPriorityProperty::ValueChanged(bool value) {
    CurrentValue = value;
    engine::Log::Info(engine::Format("Value Changed => {0}", BoolText(value)), this);
}

void TestPriorityProperty::AddPriority() {
    PPBool.AddValue(TestPriority, TestValue);
    ShowRequests();
}

void TestPriorityProperty::RemovePriority() {
    PPBool.RemoveValue(TestPriority);
    ShowRequests();
}

void TestPriorityProperty::ShowRequests() {
    Priorities = PPBool.GetPriorities();
    Values = PPBool.GetValues();
}

}  // namespace vantric
