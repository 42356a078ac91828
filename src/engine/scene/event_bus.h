#pragma once

#include <map>

#include "engine/reflect/per_world.h"
#include "engine/reflect/value.h"
#include "engine/scene/listener.h"

namespace engine {

/// Lets publishers and subscribers meet without knowing each other. A world has one bus for each enumeration `Topic`.
template <class Topic>
class EventBus {
public:
    using Subscriber = Listener<Topic, Value::List>;

    static void Subscribe(Topic topic, Subscriber subscriber) { (*_subscribers)[topic].Add(std::move(subscriber)); }
    static void Unsubscribe(Topic topic, const Subscriber& subscriber) { (*_subscribers)[topic].Remove(subscriber); }
    static void Publish(Topic topic, const Value::List& arguments = {}) {
        (*_subscribers)[topic].Invoke(topic, arguments);
    }

private:
    static inline PerWorld<std::map<Topic, ListenerList<Topic, Value::List>>> _subscribers;
};

}  // namespace engine
