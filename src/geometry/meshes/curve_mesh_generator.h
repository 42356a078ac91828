#pragma once

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// Turns a curve into a mesh, which it overwrites each time and takes along when it is destroyed.
class CurveMeshGenerator : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> MyMeshFilter;

    engine::Ref<engine::Mesh> MyMesh() const { return _mesh; }
    void Generate();

private:
    /// Fills the empty builder, or logs why it cannot and answers false.
    virtual bool Build(MeshBuilder& builder) = 0;
    void WhenDestroyed() override;

    engine::Ref<engine::Mesh> _mesh;
    MeshBuilder _builder;

    ENGINE_CLASS(CurveMeshGenerator, engine::Component)
};

}  // namespace vantric
