#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

/// One showing of a mesh. Instances that share mesh, material and texture become one draw call.
struct MeshInstance {
    Matrix4 LocalToWorld;
    Color Tint = Color::White;
    /// The part of the texture that the mesh's coordinates 0..1 cover.
    Rect UvRect{0, 0, 1, 1};
};

/// What the instances of one call have in common. The pointers need to last only to the end of the frame.
struct MeshDraw {
    const engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    /// Null is the standard material.
    const engine::Material* Material = nullptr;
    /// Stands in for the material's "_MainTex".
    const engine::Texture* Texture = nullptr;
};

/// A corner of triangles that are made anew for each picture.
struct DrawVertex {
    Vector3 Position;
    engine::Color Color = engine::Color::White;
    Vector2 Uv;
};

/// Loose triangles. They are copied at once; successive ones that look alike become one draw call.
struct TriangleDraw {
    std::span<const DrawVertex> Vertices;
    /// Three for each triangle. Without any, every four vertices are a quad, in order around it.
    std::span<const uint32_t> Indices;
    /// Null is the sprite material in a camera's list, and the interface material on the screen.
    const engine::Material* Material = nullptr;
    /// Stands in for the material's "_MainTex".
    const engine::Texture* Texture = nullptr;
    /// Takes the vertices into the world, or to screen pixels.
    Matrix4 Matrix;
    /// Screen pixels outside it are left alone.
    std::optional<Rect> Clip;
};

/// Takes what is to be drawn, for one camera or for the screen. Whatever is transparent, and everything on the screen,
/// is drawn in the order in which one renderer or overlay gave it.
class DrawList {
public:
    virtual ~DrawList() = default;

    /// Whose picture this is, for geometry that faces it. Throws on the screen's list.
    virtual const Camera& Viewer() const = 0;

    virtual void Add(const MeshDraw& draw, std::span<const MeshInstance> instances) = 0;
    void Add(const MeshDraw& draw, const MeshInstance& instance) { Add(draw, {&instance, 1}); }
    virtual void Add(const TriangleDraw& draw) = 0;
};

}  // namespace engine
