/*
 * Keeps OpenGL copies of meshes and textures and binds them, uploading again only when the copy is
 * out of date. A mesh is compared by its version alone, a texture by version, wrap and filter
 * together. Fill runs with the mesh's vertex array already bound, so that the array records each
 * channel's layout.
 */
#include "engine/render/internal/gpu_assets.h"

namespace engine {
namespace {

/// An empty channel leaves the attribute at its constant value.
template <class T>
void FeedChannel(GLuint attribute, GLuint buffer, const std::vector<T>& channel) {
    Upload(GL_ARRAY_BUFFER, buffer, channel, GL_STATIC_DRAW);
    FeedAttribute(attribute, sizeof(T) / sizeof(float), sizeof(T), 0);
    if (channel.empty()) glDisableVertexAttribArray(attribute);
}

}  // namespace

void FeedAttribute(GLuint attribute, size_t floatCount, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floatCount, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

bool GpuMesh::Bind(const Mesh& mesh) {
    glBindVertexArray(_layout);
    // The version is stored before Fill runs, so a mesh that fails is not tried again until its
    // version changes.
    if (std::exchange(_version, mesh.Version()) != mesh.Version()) Guarded(&mesh, "Drawing", [&] { Fill(mesh); });
    return !_starts.empty();
}

void GpuMesh::Fill(const Mesh& mesh) {
    // Cleared before the check, so that the list stays empty and Bind returns false if Validate
    // throws.
    _starts.clear();
    mesh.Validate();
    const auto feed = [&](GLuint attribute, const auto& channel) {
        FeedChannel(attribute, _channels[attribute], channel);
    };
    feed(Attribute::Position, mesh.Vertices());
    feed(Attribute::Normal, mesh.Normals());
    feed(Attribute::Uv, mesh.Uvs());
    feed(Attribute::Color, mesh.Colors());
    feed(Attribute::Tangent, mesh.Tangents());
    // These advance once per instance, not per vertex: places 5 to 8 for the matrix, 9 for the
    // tint, 10 for UvRect.
    for (GLuint attribute = Attribute::Matrix; attribute <= Attribute::UvRect; ++attribute) {
        glVertexAttribDivisor(attribute, 1);
    }
    // The vertex array remembers this buffer too, so Bind need not bind it again.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Triangles(), GL_STATIC_DRAW);
    // Running sums: sub-meshes of 6 and 3 indices give 0, 6, 9.
    _starts.push_back(0);
    for (int i = 0; i < mesh.SubMeshCount(); ++i) _starts.push_back(_starts.back() + mesh.SubMesh(i).size());
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name);
    const std::tuple state{texture.Version(), texture.Wrap, texture.Filter};
    if (std::exchange(_state, state) == state) return;

    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    // By default OpenGL expects rows padded to four bytes, which would misread an alpha picture 3
    // pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Bytes().data());
    // The one stored channel is sampled as opacity over white: a byte of 255 reads as (1, 1, 1,
    // 1).
    if (isAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const bool hasMipmaps = texture.Filter == TextureFilter::Mipmapped;
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace engine
