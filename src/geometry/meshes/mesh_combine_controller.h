#pragma once

#include "engine/engine.h"

namespace vantric {

/// Merges the meshes on and below its object into one, on the object's own filter. The result is in world space, so
/// it lines up with its sources only under a transform that is not moved.
class MeshCombineController : public engine::Component {
public:
    /// What 16-bit indices can address.
    static constexpr int MAX_VERTEX_COUNT = 65535;

    /// Whether the active meshes fit into one.
    bool CanCombine() const { return Fits(engine::Inactive::Skip); }
    /// Leaves the sources deactivated.
    void Combine(bool includeInactive);

private:
    bool Fits(engine::Inactive inactive) const;

    ENGINE_CLASS(MeshCombineController, engine::Component)
};

}  // namespace vantric
