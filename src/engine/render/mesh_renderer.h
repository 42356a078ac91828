#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Holds the mesh that the object's mesh renderer shows.
class MeshFilter : public BuiltInComponent {
public:
    /// Others may show it too. Files call it "Mesh".
    Ref<Mesh> SharedMesh() const { return _mesh.Held; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh.Held = mesh; }
    /// The mesh, made this filter's own copy first if it is not. The copy goes with the filter.
    Ref<Mesh> OwnMesh();
    /// Shows a mesh that goes with the filter, and destroys the one that was last given this way.
    void SetOwnMesh(Ref<Mesh> mesh);

    void WhenDestroyed() override;

private:
    AssetSlot<Mesh> _mesh;

    ENGINE_CLASS(MeshFilter, BuiltInComponent)
};

/// Shows the mesh of the object's filter, each sub-mesh in the material of its slot.
class MeshRenderer : public Renderer {
public:
    /// 0..100, by the index of the mesh's blend shape. A renderer with a weight is a draw call of its own.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The filter's mesh; empty without one.
    Ref<Mesh> ShownMesh() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    const Mesh& Blended(const Mesh& mesh);

    /// The mesh as the weights leave it, and what that was made from.
    struct Blend {
        Mesh Result;
        Ref<Mesh> Source;
        uint32_t SourceVersion = 0;
        std::vector<float> Weights;
    };

    std::vector<float> _weights;
    std::unique_ptr<Blend> _blend;
    mutable Ref<MeshFilter> _filter;

    ENGINE_CLASS(MeshRenderer, Renderer)
};

}  // namespace engine
