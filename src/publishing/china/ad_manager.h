#pragma once

#include "engine/engine.h"
#include "publishing/china/ad_event_bus.h"

namespace vantric {

/// Shows placeholder objects where a phone would show ads. Only the banner is ever hidden again.
class ADManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::SceneObject> inter;
    engine::Ref<engine::SceneObject> video;
    engine::Ref<engine::SceneObject> bigNative;
    engine::Ref<engine::SceneObject> hidenVideo;

private:
    void BeforeFirstFrame() override;
    void WhenDestroyed() override;
    void HandleAdEvent(ClientEventType type, const engine::Value::List& arguments);

    ENGINE_CLASS(ADManager, engine::Component)
};

}  // namespace vantric
