#pragma once

#include "core/events/value_events.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// One event for the whole scene, which carries an ID.
class GenericEventController : public SingletonMono<GenericEventController> {
public:
    vantric::StringEvent StringEvent;

    void Invoke(std::string id) { StringEvent.Invoke(std::move(id)); }

    ENGINE_CLASS(GenericEventController, engine::Component)
};

/// Raises the scene's generic event with its own ID.
class GenericEventInvoker : public engine::Component {
public:
    std::string ID;

    void Invoke() { GenericEventController::Instance()->Invoke(ID); }

    ENGINE_CLASS(GenericEventInvoker, engine::Component)
};

}  // namespace vantric
