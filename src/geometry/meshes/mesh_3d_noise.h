#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/meshes/noise.h"

namespace vantric {

/// Swells a mesh away from its origin by noise, so that it ripples as it moves.
class Mesh3DNoise : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    float MeshScale = 1;
    // How fast the noise changes across the mesh, and as the object moves.
    float NoiseScale = 1;
    float PositionScale = 1;
    /// The greatest swelling, as a share of a vertex's distance from the origin.
    float Depth = 0;

    engine::Ref<engine::Mesh> Mesh() const { return _mesh; }

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;

    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    /// As they were at first.
    std::vector<engine::Vector3> _verticesCopy;
    Noise _noise;

    ENGINE_CLASS(Mesh3DNoise, engine::Component)
};

}  // namespace vantric
