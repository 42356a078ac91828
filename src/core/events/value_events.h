#pragma once

#include "engine/engine.h"

namespace vantric {

// The events through which components hand one value to whatever a scene has wired to them.
using BoolEvent = engine::SceneEvent<bool>;
using IntEvent = engine::SceneEvent<int>;
using FloatEvent = engine::SceneEvent<float>;
using StringEvent = engine::SceneEvent<std::string>;
using Vector3Event = engine::SceneEvent<engine::Vector3>;
using ColorEvent = engine::SceneEvent<engine::Color>;
using SceneObjectEvent = engine::SceneEvent<engine::Ref<engine::SceneObject>>;

}  // namespace vantric
