#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

/// Calls that components have put off by scaled seconds. They outlast deactivation but not destruction.
class DelayedCalls : public System {
public:
    /// One call that is to come.
    struct Call {
        Ref<Component> Owner;
        std::string Name;
        Listener<> Action;
        /// Seconds between repeats; 0 for a single call.
        float Interval = 0;
        double Due = 0;
        int64_t MadeInFrame = 0;
    };

    void Add(Call call, float delay);
    // An empty name stands for every name.
    void Cancel(const Component& owner, std::string_view name);

    void RunDue();

private:
    std::vector<Call> _calls;
};

}  // namespace engine
