#pragma once

#include <map>

#include "engine/engine.h"

namespace vantric {

/// One value that several parties want to set. The request of the highest priority wins; without any, a default.
template <class T>
class AbstractPriorityProperty {
public:
    /// Hears the winning value, whether or not it differs from the one before.
    using ValueChanged = engine::Listener<T>;

    /// False when it is subscribed already.
    bool Subscribe(const ValueChanged& callback) {
        if (_subscribers.Contains(callback)) return false;
        _subscribers.Add(callback);
        return true;
    }

    /// False when it was not subscribed.
    bool Unsubscribe(const ValueChanged& callback) {
        if (!_subscribers.Contains(callback)) return false;
        _subscribers.Remove(callback);
        return true;
    }

    void InvokeValueChanged(T value) const { _subscribers.Invoke(value); }

    /// False when the priority is taken. Only a request that wins is announced.
    bool AddValue(int priority, T value) {
        if (!_sorted.try_emplace(priority, value).second) return false;
        if (_sorted.rbegin()->first == priority) InvokeValueChanged(value);
        return true;
    }

    /// False when there is no such request. Every removal announces the winner.
    bool RemoveValue(int priority) {
        if (_sorted.erase(priority) == 0) return false;
        InvokeValueChanged(GetCurrentValue());
        return true;
    }

    // Neither announces anything.
    void SetDefault(T newDefault) { _defaultValue = std::move(newDefault); }
    void ClearValues() { _sorted.clear(); }

    T GetCurrentValue() const { return _sorted.empty() ? _defaultValue : _sorted.rbegin()->second; }
    int GetPriorityCount() const { return static_cast<int>(_sorted.size()); }
    std::map<int, T> GetCopy() const { return _sorted; }

    /// Ascending.
    std::vector<int> GetPriorities() const {
        std::vector<int> priorities;
        for (const auto& [priority, value] : _sorted) priorities.push_back(priority);
        return priorities;
    }

    /// In ascending order of priority.
    std::vector<T> GetValues() const {
        std::vector<T> values;
        for (const auto& [priority, value] : _sorted) values.push_back(value);
        return values;
    }

private:
    std::map<int, T> _sorted;
    T _defaultValue{};
    engine::ListenerList<T> _subscribers;
};

using PriorityPropertyBool = AbstractPriorityProperty<bool>;

}  // namespace vantric
