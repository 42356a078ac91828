#pragma once

#include "engine/physics/physics.h"

namespace engine {

/// Each of `Layers` and each of `Ignore` pass through each other.
struct IgnoredLayerPairs {
    LayerMask Layers;
    LayerMask Ignore;

    ENGINE_STRUCT(IgnoredLayerPairs)
};

/// A scene's gravity and the layers that ignore each other in it. They hold while the component is enabled.
class PhysicsSettings : public BuiltInComponent {
public:
    Vector3 Gravity = Physics::DefaultGravity;
    std::vector<IgnoredLayerPairs> IgnoredLayers;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(PhysicsSettings, BuiltInComponent)
};

}  // namespace engine
