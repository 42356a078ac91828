#pragma once

#include "core/progression/priority_property.h"

namespace vantric {

/// Adds and removes requests of a priority property by hand, and shows what it holds.
class TestPriorityProperty : public engine::Component {
public:
    PriorityPropertyBool PPBool;
    int TestPriority = 1;
    bool TestValue = false;
    std::vector<int> Priorities;
    std::vector<bool> Values;
    bool CurrentValue = false;

    void AddPriority();
    void RemovePriority();

private:
    void BeforeFirstFrame() override;
    void ValueChanged(bool value);
    void ShowRequests();

    ENGINE_CLASS(TestPriorityProperty, engine::Component)
};

}  // namespace vantric
