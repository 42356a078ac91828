/*
 * Writes a derived class's curve into one mesh that it keeps; when Build answers false, nothing is
 * written to that mesh.
 */
#include "geometry/meshes/curve_mesh_generator.h"

namespace vantric {

ENGINE_DESCRIBE(CurveMeshGenerator, ENGINE_OWN(MyMeshFilter), MyMesh, Generate)

void CurveMeshGenerator::Generate() {
    engine::Mesh& mesh = KeptMesh(_mesh, *MyMeshFilter);
    _builder.Clear();
    if (Build(_builder)) _builder.WriteTo(mesh);
}

void CurveMeshGenerator::WhenDestroyed() {
    if (MyMeshFilter) MyMeshFilter->SetSharedMesh(nullptr);
    engine::Destroy(_mesh);
}

}  // namespace vantric
