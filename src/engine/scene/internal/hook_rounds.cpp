/*
 * Calls the recurring hooks on running components, and BeforeFirstFrame ahead of them on those
 * still due to start. Enlist adds a component to the round of each hook it overrides. A stop only
 * sets flags, and DropStopped takes the entries out later, so stopping removes nothing from a list
 * that a round is walking. RunRound sorts its members by serial only if some joined out of order.
 */
#include "engine/scene/internal/hook_rounds.h"

namespace engine {
namespace {

/// A hook that runs in every frame or step, with its name for the log.
struct RecurringHook {
    std::string_view Name;
    void (Component::*Method)();
};

// The order must match the values of Hook, which index this table and _rounds and number the bits
// of _listedIn.
constexpr RecurringHook RecurringHooks[RecurringHookCount] = {{"EachFrame", &Component::EachFrame},
                                                              {"EachPhysicsStep", &Component::EachPhysicsStep},
                                                              {"AfterFrame", &Component::AfterFrame},
                                                              {"EachImmediatePass", &Component::EachImmediatePass}};

}  // namespace

void HookRounds::Enlist(Component& component) {
    // RunRound skips whatever has not started, so a component without this hook must count as
    // started at once.
    if (!component.Overrides(Hook::BeforeFirstFrame)) component._hasStarted = true;
    if (!component._hasStarted) _awaitingFirstFrame.push_back(&component);

    for (size_t index = 0; index < RecurringHookCount; ++index) {
        // A component that stops and runs again before DropStopped is still listed; its bit
        // prevents a second entry.
        if (!component.Overrides(static_cast<Hook>(index)) || (component._listedIn & (1 << index))) continue;
        Round& round = _rounds[index];
        // With serials 3 and 7 listed, a joining 5 marks the round unsorted, while a 9 would not.
        if (!round.Members.empty() && round.Members.back()->_serial > component._serial) round.IsSorted = false;
        round.Members.push_back(&component);
        component._listedIn |= 1 << index;
    }
}

void HookRounds::NoteStopped(const Component& component) {
    for (size_t index = 0; index < RecurringHookCount; ++index) {
        if (component._listedIn & (1 << index)) _rounds[index].HasStopped = true;
    }
}

void HookRounds::DropStopped() {
    std::erase_if(_awaitingFirstFrame, [](const Component* component) { return !component->_isRunning; });
    for (size_t index = 0; index < RecurringHookCount; ++index) {
        if (!std::exchange(_rounds[index].HasStopped, false)) continue;
        std::erase_if(_rounds[index].Members, [&](Component* component) {
            if (!component->_isRunning) component->_listedIn &= ~(1 << index);
            return !component->_isRunning;
        });
    }
}

void HookRounds::RunFirstFrameHooks() {
    while (!_awaitingFirstFrame.empty()) {
        _startingNow.swap(_awaitingFirstFrame);
        SortByAge(_startingNow);
        for (Component* component : _startingNow) {
            // One that has stopped keeps _hasStarted false, so it gets the hook once it is
            // enlisted again. One listed twice gets it once.
            if (!component->_isRunning || std::exchange(component->_hasStarted, true)) continue;
            Guarded(component, "BeforeFirstFrame", [&] { component->BeforeFirstFrame(); });
        }
        _startingNow.clear();
    }
}

void HookRounds::RunRound(Hook hook) {
    RunFirstFrameHooks();
    Round& round = _rounds.at(static_cast<size_t>(hook));
    if (!std::exchange(round.IsSorted, true)) SortByAge(round.Members);

    const auto [name, method] = RecurringHooks[static_cast<size_t>(hook)];
    // Those that join during the round wait for the next.
    for (size_t i = 0, count = round.Members.size(); i < count; ++i) {
        Component* component = round.Members[i];
        // An earlier hook in this round may have stopped this member, or restarted it while it
        // still awaits its first frame.
        if (!component->_isRunning || !component->_hasStarted) continue;
        Guarded(component, name, [component, method = method] { (component->*method)(); });
    }
}

void HookRounds::SortByAge(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, &Component::_serial);
}

}  // namespace engine
