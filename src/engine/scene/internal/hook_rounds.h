#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

/// For each recurring hook, the running components that override it, in order of creation.
class HookRounds : public System {
public:
    /// Enters a component that has just begun to run.
    void Enlist(Component& component);
    /// Notes that a component has stopped running. It leaves the lists at the next DropStopped.
    void NoteStopped(const Component& component);
    /// Must come before the memory of a destroyed component is freed, and never during a round.
    void DropStopped();

    void RunFirstFrameHooks();
    /// Calls one recurring hook on its members, after the first-frame hooks that are due.
    void RunRound(Hook hook);

private:
    /// The components that override one hook, in order of creation once sorted.
    struct Round {
        std::vector<Component*> Members;
        bool IsSorted = true;
        bool HasStopped = false;
    };

    static void SortByAge(std::vector<Component*>& components);

    std::array<Round, RecurringHookCount> _rounds;
    std::vector<Component*> _awaitingFirstFrame;
    std::vector<Component*> _startingNow;
};

}  // namespace engine
