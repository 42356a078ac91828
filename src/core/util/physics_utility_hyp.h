#pragma once

#include "engine/engine.h"

namespace vantric {

/// Whether an object's layer is in a mask.
class PhysicsUtilityHyp {
public:
    static bool IsInLayerMask(const engine::SceneObject& object, engine::LayerMask mask) {
        return mask.Contains(object.Layer());
    }

    static bool ContainsObjectLayer(engine::LayerMask mask, const engine::SceneObject& object) {
        return IsInLayerMask(object, mask);
    }
};

}  // namespace vantric
