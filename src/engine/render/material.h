#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// The materials in content/common/materials/. All multiply texture, vertex colour and tint.
enum class BuiltInMaterial { Standard, Unlit, Sprite, ParticleAlpha, ParticleAdditive, Interface, Text };

/// How the standard and unlit shaders treat opacity. `Transparent` keeps highlights and glow that `Fade` fades.
enum class BlendMode { Opaque, Cutout, Fade, Transparent };
ENGINE_ENUM(BlendMode, Opaque, Cutout, Fade, Transparent)

/// A shader with values for its properties. All who wear a material share it; `Copy` gives one to change alone.
/// A property that was never set reads as the shader's default, else as zero.
class Material : public Asset {
public:
    /// Empty is the standard shader.
    Ref<engine::Shader> Shader;

    Material() = default;
    explicit Material(Ref<engine::Shader> shader) : Shader(shader) {}

    static Ref<Material> BuiltIn(BuiltInMaterial which);
    /// The caller destroys it.
    Ref<Material> Copy() const;

    const engine::Shader& UsedShader() const;
    bool HasProperty(std::string_view name) const;

    /// The property "_Color".
    engine::Color Color() const { return GetColor("_Color"); }
    void SetColor(engine::Color color) { SetColor("_Color", color); }
    /// The property "_MainTex".
    Ref<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    engine::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, engine::Color color);
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4{}); }
    void SetVector(std::string_view name, Vector4 vector);
    /// A number, colour or vector, if the material or its shader has it.
    std::optional<Vector4> FindVector(std::string_view name) const;
    Matrix4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4& matrix);

    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 tiling);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    /// A keyword that is on is defined in the shader's source.
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool isEnabled);
    const std::vector<std::string>& Keywords() const { return _keywords; }

    /// A `RenderQueue` number. `RenderQueue::ShadersOwn` goes back to the shader's.
    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }

    /// Writes "_Mode", the blend factors, "_ZWrite", the three opacity keywords and the queue. Ignores an unknown mode.
    void SetBlendMode(BlendMode mode);

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    void AfterLoad() override;

    Named<float> _floats;
    Named<engine::Color> _colors;
    Named<Vector4> _vectors;
    Named<Matrix4> _matrices;
    Named<Ref<Texture>> _textures;
    Named<Vector2> _tilings;
    Named<Vector2> _offsets;
    std::vector<std::string> _keywords;
    int _queue = RenderQueue::ShadersOwn;
    BlendMode _modeInFile = BlendMode::Opaque;

    ENGINE_CLASS(Material, Asset)
};

}  // namespace engine
