#pragma once

#include "engine/engine.h"

namespace vantric {

/// The framework's event: a listener cannot be subscribed twice, and removing one that is not there does no harm.
/// Listeners are called in order of subscription, on a snapshot. One whose object is destroyed is skipped.
template <class... Args>
class SafeEvent {
public:
    /// Takes what an engine::Listener is made from: `(this, &Class::Method)`, `(this, lambda)`...
    template <class... Parts>
    void AddListener(Parts&&... parts) {
        Add(engine::Listener<Args...>(std::forward<Parts>(parts)...));
    }

    template <class... Parts>
    void RemoveListener(Parts&&... parts) {
        Remove(engine::Listener<Args...>(std::forward<Parts>(parts)...));
    }

    void Invoke(Args... args) const { _onEvent.Invoke(args...); }

    int GetListenerCount() const { return _listeners.Count(); }
    bool IsEmpty() const { return GetListenerCount() == 0; }

    /// Silences the listeners, which still count as subscribed until they are removed.
    void ClearDelegate() { _onEvent.Clear(); }

private:
    void Add(const engine::Listener<Args...>& listener) {
        if (_listeners.Contains(listener)) {
            if (sizeof...(Args) > 0) engine::Log::Warning("Prevented adding duplicate listener.");
            return;
        }
        _listeners.Add(listener);
        _onEvent.Add(listener);
    }

    void Remove(const engine::Listener<Args...>& listener) {
        if (sizeof...(Args) == 1 && !_listeners.Contains(listener)) {
            engine::Log::Warning("Prevented removing non-existant listener.");
        }
        _listeners.Remove(listener);
        _onEvent.Remove(listener);
    }

    engine::ListenerList<Args...> _onEvent;
    engine::ListenerList<Args...> _listeners;
};

}  // namespace vantric
