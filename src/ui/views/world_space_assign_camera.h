#pragma once

#include "engine/canvas/canvas.h"

namespace vantric {

/// Gives a world canvas that has no camera the scene's camera, each time it is enabled.
class WorldSpaceAssignCamera : public engine::Component {
public:
    engine::Ref<engine::Canvas> Canvas;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(WorldSpaceAssignCamera, engine::Component)
};

}  // namespace vantric
