/*
 * Recycles render textures through a pool, and fills them by drawing through a material or by
 * copying bytes. A texture leaves the pool when it is handed out and comes back through
 * `ReleaseTemporary`.
 */
#include "engine/render/render_texture.h"

#include "engine/render/internal/texture_drawer.h"

namespace engine {
namespace {

/// Render textures handed back for reuse, by size.
class TemporaryTextures : public System {
public:
    std::vector<Ref<RenderTexture>> Free;
};

}  // namespace

ENGINE_DESCRIBE(RenderTexture, ENGINE_FIELD("Size", _sizeInFile))

void RenderTexture::AfterLoad() {
    if (_sizeInFile != Size()) Reset(_sizeInFile);
}

RenderTexture::RenderTexture(Vector2Int size) : Texture(size) {
    Wrap = TextureWrap::Clamp;
}

Ref<RenderTexture> RenderTexture::GetTemporary(Vector2Int size) {
    std::vector<Ref<RenderTexture>>& free = GetSystem<TemporaryTextures>().Free;
    // A pooled texture may have been destroyed meanwhile, which leaves an empty reference that the
    // search by size must not follow.
    std::erase_if(free, [](const Ref<RenderTexture>& texture) { return !texture; });
    const auto fits = std::ranges::find(free, size, [](const Ref<RenderTexture>& texture) { return texture->Size(); });
    if (fits == free.end()) return CreateAsset<RenderTexture>(size);
    // Taken before the erase, which invalidates `fits`.
    const Ref<RenderTexture> found = *fits;
    free.erase(fits);
    return found;
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    if (texture) GetSystem<TemporaryTextures>().Free.push_back(texture);
}

void RenderTexture::Blit(const Texture& source, RenderTexture& destination, const Material* material) {
    // Bytes fit as they are only if the sizes agree and the source holds RGBA; else the copy is
    // drawn through a shader.
    if (!material && source.Size() == destination.Size() && source.Format() == PixelFormat::Rgba) {
        std::ranges::copy(source.Bytes(), destination.EditBytes().begin());
        return;
    }
    static Ref<Material> copy;
    // Made on first need, and again should the material be gone.
    if (!copy) copy = CreateAsset<Material>(Shader::Find("Hidden/Copy"));
    TextureDrawerInAnyContext().DrawQuad(destination, material ? *material : *copy, &source);
}

void RenderTexture::DrawQuad(const Material& material) {
    TextureDrawerInAnyContext().DrawQuad(*this, material, nullptr);
}

}  // namespace engine
