/*
 * Collects what one pass draws, sorts it and joins neighbours that look alike into batches. The
 * order of calls is `Begin`, then `Add` directly or through `Gather`, then one `Finish`, after
 * which the results can be read. Each `Add` stores its data as given and enters a sort key;
 * `Finish` copies instances and indices in sorted order, so that a batch is one unbroken range.
 * Vertices stay in place, as the indices point to them.
 */
#include "engine/render/internal/draw_queue.h"

#include <bit>

#include "engine/render/camera.h"

namespace engine {
namespace {

bool LookAlike(const Batch& a, const Batch& b) {
    const auto lookOf = [](const Batch& batch) {
        return std::tie(batch.Mesh, batch.SubMesh, batch.Material, batch.Texture, batch.ReceivesShadows,
                        batch.IsMirrored, batch.Clip);
    };
    return lookOf(a) == lookOf(b);
}

// The triple product is the determinant of the three axes, negative for an odd number of flips:
// scale (-1, 1, 1) gives -1, scale (-1, -1, 1) gives 1.
bool Mirrors(const Matrix4& matrix) {
    return Dot(Cross(matrix.Columns[0].XYZ(), matrix.Columns[1].XYZ()), matrix.Columns[2].XYZ()) < 0;
}

int NumberOf(const Object* object) {
    return object ? static_cast<int>(object->GetHandle().Index) : -1;
}

/// Whether its shadow differs from the standard material's, so that the two cannot share a batch.
bool ShapesItsShadow(const Material& material) {
    return material.IsKeywordEnabled("_ALPHATEST_ON") || material.GetInt("_OwnShadow") != 0 ||
           material.HasProperty("_Cull");
}

template <class T>
void Join(Batch& batch, const Batch& entry, const std::vector<T>& given, std::vector<T>& ordered) {
    // A count of 0 marks a batch that `Finish` has just opened. Joining entries of 2 and then 3
    // instances into the first one gives First 0 and Count 5.
    if (batch.Count == 0) batch.First = static_cast<uint32_t>(ordered.size());
    batch.Count += entry.Count;
    ordered.insert(ordered.end(), given.begin() + entry.First, given.begin() + entry.First + entry.Count);
}

}  // namespace

void DrawQueue::Begin(Pass pass, const Camera* viewer) {
    _pass = pass;
    _viewer = viewer;
    _source = nullptr;
    // What a material means depends on the pass, so the kept use must not outlive it.
    _lastUse = {};
    _entries.clear();
    _order.clear();
    _givenInstances.clear();
    _givenIndices.clear();
    _batches.clear();
    _instances.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawQueue::Gather(Renderer& renderer, const Bounds& bounds) {
    // Stays set after the call, so what belongs to no renderer, such as the sky, has to be added
    // before the first `Gather`.
    _source = &renderer;
    _sourceCenter = bounds.Center;
    Guarded(&renderer, "Draw", [&] { renderer.Draw(*this); });
}

void DrawQueue::Finish() {
    // Keys end in the entry's index, so that otherwise equal ones keep the order of adding.
    std::ranges::sort(_order);
    for (const SortKey& key : _order) {
        const Batch& entry = _entries[key.back()];
        if (_batches.empty() || !LookAlike(_batches.back(), entry)) _batches.emplace_back(entry).Count = 0;
        if (entry.Mesh) {
            Join(_batches.back(), entry, _givenInstances, _instances);
        } else {
            Join(_batches.back(), entry, _givenIndices, _indices);
        }
    }
}

const Camera& DrawQueue::Viewer() const {
    if (!_viewer) throw Error("the screen is drawn without a camera");
    return *_viewer;
}

void DrawQueue::Add(const MeshDraw& draw, std::span<const MeshInstance> instances) {
    const MaterialUse& use = UseOf(draw.Material, BuiltInMaterial::Standard);
    if (!use.Drawn || !draw.Mesh || draw.Mesh->SubMesh(draw.SubMesh).empty()) return;
    Batch entry{draw.Mesh, draw.SubMesh, use.Drawn, draw.Texture};
    entry.Queue = use.Queue;
    // Winding is one state per draw call, so instances are split into runs of equal mirroring:
    // plain, plain, mirrored, plain makes entries of 2, 1 and 1. In an opaque queue, sorting then
    // joins the plain ones into a batch of 3.
    while (!instances.empty()) {
        entry.IsMirrored = Mirrors(instances[0].LocalToWorld);
        const auto runEnd = std::ranges::find(instances, !entry.IsMirrored,
                                              [](const MeshInstance& next) { return Mirrors(next.LocalToWorld); });
        entry.First = static_cast<uint32_t>(_givenInstances.size());
        entry.Count = static_cast<uint32_t>(runEnd - instances.begin());
        _givenInstances.insert(_givenInstances.end(), instances.begin(), runEnd);
        Enter(entry);
        instances = instances.subspan(entry.Count);
    }
}

void DrawQueue::Add(const TriangleDraw& draw) {
    const MaterialUse& use =
        UseOf(draw.Material, _pass == Pass::Screen ? BuiltInMaterial::Interface : BuiltInMaterial::Sprite);
    if (!use.Drawn || draw.Vertices.empty()) return;
    Batch entry{.Material = use.Drawn, .Texture = draw.Texture, .Clip = draw.Clip, .Queue = use.Queue};
    entry.First = static_cast<uint32_t>(_givenIndices.size());
    // Must come before the vertices are added, since it takes their first index from the size of
    // `_vertices`. If it throws, no entry refers to the indices already stored, so they are not
    // drawn.
    AddIndices(draw);
    entry.Count = static_cast<uint32_t>(_givenIndices.size()) - entry.First;
    for (const DrawVertex& vertex : draw.Vertices) {
        _vertices.push_back({draw.Matrix.TransformPoint(vertex.Position), vertex.Color, vertex.Uv});
    }
    Enter(entry);
}

void DrawQueue::AddIndices(const TriangleDraw& draw) {
    const auto base = static_cast<uint32_t>(_vertices.size());
    if (draw.Indices.size() % 3 != 0) throw Error("the last triangle to draw is unfinished");
    for (const uint32_t index : draw.Indices) {
        if (index >= draw.Vertices.size()) throw Error(Format("the triangles to draw have no vertex {0}", index));
        _givenIndices.push_back(base + index);
    }
    if (!draw.Indices.empty()) return;
    // Without indices, every four vertices are a quad and a remainder is dropped: 6 vertices make
    // one quad. With 8 vertices stored before, its indices are 8, 9, 10, 8, 10, 11.
    for (uint32_t quad = 0; quad + 4 <= draw.Vertices.size(); quad += 4) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _givenIndices.push_back(base + quad + corner);
    }
}

const DrawQueue::MaterialUse& DrawQueue::UseOf(const Material* material, BuiltInMaterial fallback) {
    if (!material) material = Material::BuiltIn(fallback).Get();
    if (material == _lastUse.Given) return _lastUse;
    _lastUse = {material, material, material->Queue()};
    if (_pass != Pass::Shadow) return _lastUse;
    // One shared material lets objects of different opaque materials join in a shadow batch.
    if (!ShapesItsShadow(*material)) _lastUse.Drawn = Material::BuiltIn(BuiltInMaterial::Standard).Get();
    if (_lastUse.Queue > RenderQueue::LastOpaque) _lastUse.Drawn = nullptr;
    return _lastUse;
}

void DrawQueue::Enter(const Batch& entry) {
    Batch& entered = _entries.emplace_back(entry);
    entered.ReceivesShadows = _pass == Pass::Scene && _source && _source->ReceiveShadows;
    _order.push_back(KeyOf(entered));
    _order.back().back() = static_cast<int>(_entries.size()) - 1;
}

DrawQueue::SortKey DrawQueue::KeyOf(const Batch& entry) const {
    // With zeros before the entry's index, the screen is drawn in the order of adding. This also
    // returns before `_viewer` is read, which may be null here.
    if (_pass == Pass::Screen) return {};
    if (!_source || entry.Queue <= RenderQueue::LastOpaque) {
        // Grouping by state puts entries that can join side by side. Submesh 3, receiving shadows
        // and not mirrored, gives 3 * 4 + 2 = 14.
        const int variant = entry.SubMesh * 4 + entry.ReceivesShadows * 2 + entry.IsMirrored;
        return {entry.Queue, NumberOf(entry.Material), NumberOf(entry.Mesh), NumberOf(entry.Texture), variant};
    }
    const Transform& eye = _viewer->GetTransform();
    // The clamp keeps the depth positive even for what lies behind the eye. Negating the bits puts
    // the farther first, as blending needs: depth 2 has the bits 1073741824, depth 1 has
    // 1065353216.
    const float depth = Clamp(Dot(_sourceCenter - eye.Position(), eye.Forward()), MinimumLength, Infinity);
    // The bits of positive floats are in the order of their values.
    return {entry.Queue, _source->SortingOrder, -std::bit_cast<int>(depth)};
}

}  // namespace engine
