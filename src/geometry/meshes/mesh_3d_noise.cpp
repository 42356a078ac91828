/*
 * Each frame the vertices saved at the start are scaled by noise sampled around the object's
 * position, so that swellings do not add up from frame to frame.
 */
#include "geometry/meshes/mesh_3d_noise.h"

namespace vantric {

ENGINE_DESCRIBE(Mesh3DNoise, ENGINE_OWN(Transform), ENGINE_OWN(MeshFilter), MeshScale, NoiseScale, PositionScale, Depth,
                Mesh)

void Mesh3DNoise::BeforeFirstFrame() {
    _mesh = MeshFilter->OwnMesh();
    _verticesCopy = _mesh->Vertices();
}

void Mesh3DNoise::EachFrame() {
    const engine::Vector3 origin = Transform->Position() * PositionScale;
    _vertices.clear();
    for (const engine::Vector3 vertex : _verticesCopy) {
        // Noise 0 at Depth 0.4 swells by 0.4 * 1 / 2 = 0.2.
        const float swelling = Depth * (_noise.Evaluate(origin + vertex * NoiseScale) + 1) / 2;
        _vertices.push_back(vertex * MeshScale * (1 + swelling));
    }
    _mesh->OverwriteVertices(_vertices);
    _mesh->RecalculateNormals();
}

}  // namespace vantric
