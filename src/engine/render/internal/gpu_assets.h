#pragma once

#include "engine/render/internal/gl_object.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// The inputs of every vertex shader, as include/frame.glsl places them. The matrix takes four places.
struct Attribute {
    enum : GLuint { Position, Normal, Uv, Color, Tangent, Matrix, Tint = Matrix + 4, UvRect };
};

/// Feeds an attribute with floats from the bound buffer.
void FeedAttribute(GLuint attribute, size_t floatCount, size_t stride, size_t offset);

/// A mesh as the graphics context holds it.
class GpuMesh {
public:
    /// Binds it, brought up to date. False for a broken mesh, which is logged once.
    bool Bind(const Mesh& mesh);
    /// Where a sub-mesh begins in the index buffer.
    const void* StartOf(int subMesh) const { return BufferOffset(_starts[subMesh] * sizeof(int)); }

private:
    void Fill(const Mesh& mesh);

    GlVertexArray _layout;
    std::array<GlBuffer, Attribute::Matrix> _channels;
    GlBuffer _indices;
    /// Empty while the mesh is broken.
    std::vector<size_t> _starts;
    uint32_t _version = 0;
};

/// A texture as the graphics context holds it.
class GpuTexture {
public:
    /// Binds it to the active unit, brought up to date.
    void Bind(const Texture& texture);

private:
    GlTexture _name;
    std::tuple<uint32_t, TextureWrap, TextureFilter> _state{};
};

/// What the graphics context holds for each living asset of one kind.
template <class Held>
class GpuCache {
public:
    Held& operator[](const Asset& asset) { return _held[asset.GetHandle()]; }

    void DropDead() {
        std::erase_if(_held, [](const auto& entry) { return !Object::Find(entry.first); });
    }

private:
    std::map<Handle, Held> _held;
};

}  // namespace engine
