/*
 * Draws the mesh of the object's MeshFilter with the renderer's materials, after mixing in its
 * blend shapes. Draw gets the mesh from ShownMesh and passes it through Blended, which returns it
 * unchanged while no weight counts. Otherwise the mix is kept in `_blend` and worked out again
 * when the mesh, its version or the weights change. The filter can swap a shared mesh for a copy
 * of its own.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float FullWeight = 100;
constexpr int MostBlendShapes = 256;

std::vector<Vector3> WithOffsets(std::vector<Vector3> channel, const Mesh& mesh,
                                 std::vector<Vector3> BlendShape::*member, std::span<const float> weights) {
    for (size_t shape = 0; shape < std::min(weights.size(), mesh.BlendShapes().size()); ++shape) {
        const std::vector<Vector3>& offsets = mesh.BlendShapes()[shape].*member;
        // The shorter list ends the loop, so a shape without normal offsets leaves the normals
        // alone.
        for (size_t i = 0; i < std::min(offsets.size(), channel.size()); ++i) {
            // Weights are percentages: an offset of 2 at weight 25 adds 0.5.
            channel[i] += offsets[i] * (weights[shape] / FullWeight);
        }
    }
    return channel;
}

}  // namespace

ENGINE_DESCRIBE(MeshFilter, ENGINE_FIELD("Mesh", _mesh), SharedMesh)
ENGINE_DESCRIBE(MeshRenderer, ENGINE_FIELD("BlendShapeWeights", _weights), ENGINE_OVERLOAD(BlendShapeWeight, int),
                ENGINE_OVERLOAD(SetBlendShapeWeight, int, float))

Ref<Mesh> MeshFilter::OwnMesh() {
    // The first call copies the held mesh, or an empty one if there is none; later calls return
    // that copy.
    if (!_mesh.HoldsOwnCopy()) _mesh.HoldCopyOf(_mesh.Held ? *_mesh.Held : Mesh());
    return _mesh.Held;
}

void MeshFilter::SetOwnMesh(Ref<Mesh> mesh) {
    _mesh.Adopt(mesh);
}

void MeshFilter::WhenDestroyed() {
    _mesh.DestroyCopies();
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_weights) ? _weights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Checked against a fixed limit and not the mesh's shapes, so weights can be set before there
    // is a mesh.
    if (index < 0 || index >= MostBlendShapes)
        throw Error(Format("{0} has no blend shape {1}", Shown(Path(), LongestPath), index));
    // Weights skipped over become 0: setting index 3 first makes four entries.
    if (index >= std::ssize(_weights)) _weights.resize(index + 1);
    _weights[index] = weight;
}

Ref<Mesh> MeshRenderer::ShownMesh() const {
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = ShownMesh().Get();
    return (mesh ? mesh->Bounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* shown = ShownMesh().Get();
    // Without a sub-mesh the index of the last one, used below, would be -1.
    if (!shown || shown->SubMeshCount() == 0) return;
    const Mesh& mesh = Blended(*shown);
    const MeshInstance instance{GetTransform().LocalToWorld(), Tint};
    // Slots beyond the sub-meshes draw the last one again.
    const int count = std::max(mesh.SubMeshCount(), static_cast<int>(SlotCount()));
    for (int slot = 0; slot < count; ++slot) {
        // Two sub-meshes and three slots draw the sub-meshes 0, 1, 1.
        list.Add({&mesh, std::min(slot, mesh.SubMeshCount() - 1), MaterialAt(slot).Get()}, instance);
    }
}

const Mesh& MeshRenderer::Blended(const Mesh& mesh) {
    // True for an empty list of weights as well, where both counts are 0.
    if (mesh.BlendShapes().empty() || std::ranges::count(_weights, 0.f) == std::ssize(_weights)) return mesh;
    if (!_blend || _blend->Source != &mesh || _blend->SourceVersion != mesh.Version()) {
        _blend.reset(new Blend{mesh, mesh, mesh.Version()});
    }
    if (_blend->Weights != _weights) {
        _blend->Weights = _weights;
        // Starts from the source mesh and not the previous result, so that offsets do not pile up
        // from one change of weights to the next.
        _blend->Result.SetVertices(WithOffsets(mesh.Vertices(), mesh, &BlendShape::PositionOffsets, _weights));
        _blend->Result.SetNormals(WithOffsets(mesh.Normals(), mesh, &BlendShape::NormalOffsets, _weights));
    }
    return _blend->Result;
}

}  // namespace engine
