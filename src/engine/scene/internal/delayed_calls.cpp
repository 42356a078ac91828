/*
 * Holds calls until scaled time reaches their due moment. A cancelled or finished call only loses
 * its owner; RunDue erases such entries after its loop, so indices stay good while a running call
 * adds or cancels others.
 */
#include "engine/scene/internal/delayed_calls.h"

#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

bool Matches(const DelayedCalls::Call& call, const Component& owner, std::string_view name) {
    return call.Owner == &owner && (name.empty() || call.Name == name);
}

}  // namespace

void DelayedCalls::Add(Call call, float delay) {
    const Clock& clock = GetSystem<Clock>();
    call.Due = clock.Now + delay;
    call.MadeInFrame = clock.Frame;
    _calls.push_back(std::move(call));
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Call& call : _calls) {
        if (Matches(call, owner, name)) call.Owner = nullptr;
    }
}

void DelayedCalls::RunDue() {
    const Clock& clock = GetSystem<Clock>();
    // By index, and with nothing of the list in hand during a call: the call may add to it.
    for (size_t i = 0; i < _calls.size(); ++i) {
        Call& call = _calls[i];
        const Component* owner = call.Owner.Get();
        if (!owner || call.MadeInFrame == clock.Frame || !clock.HasReached(call.Due)) continue;
        // The next moment counts from the old one, so repeats do not drift: due at 2.0 with
        // interval 0.5 and run at 2.1, it is next due at 2.5.
        call.Due += call.Interval;
        if (call.Interval <= 0) call.Owner = nullptr;
        Guarded(owner, "delayed call", Listener<>(call.Action));
    }
    std::erase_if(_calls, [](const Call& call) { return !call.Owner; });
}

}  // namespace engine
