#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// What a queue is drawn into.
enum class Pass { Scene, Shadow, Screen };

/// One draw call: instances of a mesh or, without a mesh, indices of loose triangles.
struct Batch {
    const engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    const engine::Material* Material = nullptr;
    const engine::Texture* Texture = nullptr;
    bool ReceivesShadows = false;
    bool IsMirrored = false;
    std::optional<Rect> Clip;

    int Queue = 0;
    uint32_t First = 0;
    uint32_t Count = 0;
};

/// Gathers what one pass draws, puts it in order and joins it into as few batches as that order allows.
class DrawQueue : public DrawList {
public:
    void Begin(Pass pass, const Camera* viewer);
    /// Lets a renderer add its part. What it throws is logged.
    void Gather(Renderer& renderer, const Bounds& bounds);
    void Finish();

    const Camera& Viewer() const override;
    using DrawList::Add;
    void Add(const MeshDraw& draw, std::span<const MeshInstance> instances) override;
    void Add(const TriangleDraw& draw) override;

    // The result of `Finish`. Batches count into the instances and indices.
    Pass GetPass() const { return _pass; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<MeshInstance>& Instances() const { return _instances; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

private:
    /// Where an entry goes in the pass; its last number is the entry's index.
    using SortKey = std::array<int, 6>;

    /// What a material means for this pass, kept because successive entries mostly share it.
    struct MaterialUse {
        const Material* Given = nullptr;
        /// Null when the pass leaves it out.
        const Material* Drawn = nullptr;
        int Queue = 0;
    };

    const MaterialUse& UseOf(const Material* material, BuiltInMaterial fallback);
    SortKey KeyOf(const Batch& entry) const;
    void Enter(const Batch& entry);
    void AddIndices(const TriangleDraw& draw);

    Pass _pass = Pass::Scene;
    const Camera* _viewer = nullptr;
    const Renderer* _source = nullptr;
    Vector3 _sourceCenter;
    MaterialUse _lastUse;

    // As they were given.
    std::vector<Batch> _entries;
    std::vector<SortKey> _order;
    std::vector<MeshInstance> _givenInstances;
    std::vector<uint32_t> _givenIndices;

    std::vector<Batch> _batches;
    std::vector<MeshInstance> _instances;
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
