#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace vantric {

/// Dents a copy of a mesh by pushing its vertices out of a sphere. Dents add up until they are reset.
class DeformMeshInsideSphereController : public engine::Component {
public:
    engine::Ref<engine::Transform> TestSphere;
    float TestSphereRadius = 1;
    /// How far beyond the sphere a vertex is put.
    float RadiusOffset = 0.1f;
    engine::Ref<engine::MeshFilter> MeshFilter;

    engine::Ref<engine::Mesh> OriginalMesh() const { return _originalMesh; }
    engine::Ref<engine::Mesh> DeformingMesh() const { return _deformingMesh; }

    /// Makes the copy, unless there is one.
    void Initialize();
    /// The position is in the world, the radius in the mesh's own units.
    void Deform(engine::Vector3 spherePosition, float radius);
    void ResetDeform();
    void TestDeform() { Deform(TestSphere->Position(), TestSphereRadius * TestSphere->LocalScale().x); }

private:
    void BeforeFirstFrame() override { Initialize(); }
    void WhenDestroyed() override { ResetDeform(); }

    engine::Ref<engine::Mesh> _originalMesh;
    engine::Ref<engine::Mesh> _deformingMesh;
    std::vector<engine::Vector3> _vertices;

    ENGINE_CLASS(DeformMeshInsideSphereController, engine::Component)
};

}  // namespace vantric
