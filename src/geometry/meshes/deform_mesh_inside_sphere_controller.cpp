/*
 * Pushes the vertices of a mesh copy out of a sphere, after bringing the sphere's centre into the
 * mesh's space. Initialize makes the copy once, and later dents build on the vertices already
 * moved. ResetDeform shows the original again and destroys the copy, so the next dent starts
 * afresh.
 */
#include "geometry/meshes/deform_mesh_inside_sphere_controller.h"

namespace vantric {

ENGINE_DESCRIBE(DeformMeshInsideSphereController, TestSphere, TestSphereRadius, RadiusOffset, ENGINE_OWN(MeshFilter),
                OriginalMesh, DeformingMesh, Initialize, Deform, ResetDeform, TestDeform)

void DeformMeshInsideSphereController::Initialize() {
    if (_deformingMesh) return;
    _originalMesh = MeshFilter->SharedMesh();
    // The filter's own copy will not do: a generated mesh is that already, and would be dented for good.
    _deformingMesh = engine::CreateAsset<engine::Mesh>(*_originalMesh);
    MeshFilter->SetSharedMesh(_deformingMesh);
    _vertices = _originalMesh->Vertices();
}

void DeformMeshInsideSphereController::Deform(engine::Vector3 spherePosition, float radius) {
    Initialize();
    const engine::Vector3 center = MeshFilter->GetTransform().InverseTransformPoint(spherePosition);
    bool isDented = false;
    for (engine::Vector3& vertex : _vertices) {
        const engine::Vector3 outward = vertex - center;
        if (!(outward.LengthSquared() < radius * radius)) continue;
        // With radius 1 and offset 0.1, a vertex 0.6 from the centre moves by 0.5 and ends at 1.1,
        // where the same sphere no longer reaches it.
        vertex += outward.Normalized() * (radius - outward.Length() + RadiusOffset);
        isDented = true;
    }
    if (!isDented) return;
    _deformingMesh->OverwriteVertices(_vertices);
    _deformingMesh->RecalculateNormals();
}

void DeformMeshInsideSphereController::ResetDeform() {
    if (_deformingMesh && MeshFilter) MeshFilter->SetSharedMesh(_originalMesh);
    engine::Destroy(std::exchange(_deformingMesh, nullptr));
}

}  // namespace vantric
