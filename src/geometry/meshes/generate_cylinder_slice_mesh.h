#pragma once

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// A solid slice of a cylinder that stands on the x-z plane. Its angles turn from +x towards -z.
class GenerateCylinderSliceMesh : public engine::Component {
public:
    static constexpr std::string_view CustomMeshName = "CustomMesh";

    engine::Ref<engine::MeshFilter> MeshFilter;
    float TestDegreesPerVertex = 5;
    float TestRadius = 1;
    float TestHeight = 1;
    float TestAngleSpan = 330;

    /// The caller destroys it. Logs and gives none for a step that is not positive.
    engine::Ref<engine::Mesh> GenerateMesh(float degreesPerVertex, float radius, float height, float angleSpan,
                                           float startAngle = 0) const;
    void GenerateMyMesh(float radius, float height, float angleSpan);
    void TestGenerateMesh() { GenerateMyMesh(TestRadius, TestHeight, TestAngleSpan); }
    void DestroyMesh() { DestroyOldMesh(*MeshFilter); }
    /// Only a mesh that is named like a slice.
    static void DestroyOldMesh(const engine::MeshFilter& meshFilter);

    ENGINE_CLASS(GenerateCylinderSliceMesh, engine::Component)
};

}  // namespace vantric
