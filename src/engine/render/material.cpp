/*
 * Holds the values that a material gives to its shader's properties, and falls back to the
 * shader's defaults for numbers, colours and vectors. Values lie in maps by name; colours are kept
 * as vectors, and a vector whose name ends in "_ST" is split into tiling and offset. Reads of
 * numbers, colours and vectors meet in FindVector. SetBlendMode writes factors and keywords
 * through the ordinary setters, and AfterLoad turns the colours and the mode of a file into the
 * same stored values.
 */
#include "engine/render/material.h"

#include <bit>

namespace engine {
namespace {

/// How a blend mode draws: the blend factors as shaders number them, depth writing, its keyword and its queue.
struct BlendSettings {
    int SourceFactor;
    int DestinationFactor;
    bool WritesDepth;
    std::string_view Keyword;
    int Queue;
};

/// In the order of `BlendMode`.
constexpr std::array<BlendSettings, 4> BlendModes{{{1, 0, true, "", RenderQueue::ShadersOwn},
                                                   {1, 0, true, "_ALPHATEST_ON", RenderQueue::Cutout},
                                                   {5, 10, false, "_ALPHABLEND_ON", RenderQueue::Transparent},
                                                   {1, 10, false, "_ALPHAPREMULTIPLY_ON", RenderQueue::Transparent}}};

template <class Map, class T = typename Map::mapped_type>
T ValueOr(const Map& map, std::string_view name, T fallback = {}) {
    // Unlike operator[], a lookup that finds nothing adds no entry, so reading leaves the material
    // as it was.
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

/// Allocates only for a new name.
template <class Map>
void Put(Map& map, std::string_view name, const typename Map::mapped_type& value) {
    const auto found = map.find(name);
    (found == map.end() ? map[std::string(name)] : found->second) = value;
}

/// The vector "<texture>_ST" is that texture's tiling (x, y) and offset (z, w).
std::optional<std::string_view> TexturePlacedBy(std::string_view vectorName) {
    // "_MainTex_ST" gives "_MainTex". The result is a view into the given name and lives no longer
    // than that name's characters.
    constexpr std::string_view suffix = "_ST";
    if (!vectorName.ends_with(suffix)) return std::nullopt;
    return vectorName.substr(0, vectorName.size() - suffix.size());
}

}  // namespace

ENGINE_DESCRIBE(Material, Shader, ENGINE_FIELD("Floats", _floats), ENGINE_FIELD("Colors", _colors),
                ENGINE_FIELD("Vectors", _vectors), ENGINE_FIELD("Textures", _textures),
                ENGINE_FIELD("Tilings", _tilings), ENGINE_FIELD("Offsets", _offsets),
                ENGINE_FIELD("Keywords", _keywords), ENGINE_FIELD("Mode", _modeInFile), ENGINE_STORED(Queue, _queue),
                Color, ENGINE_OVERLOAD(SetColor, engine::Color), ENGINE_OVERLOAD(SetColor, std::string, engine::Color),
                GetColor, MainTexture, GetFloat, SetFloat, GetVector, SetVector, GetTexture, SetTexture,
                GetTextureScale, SetTextureScale, GetTextureOffset, SetTextureOffset, IsKeywordEnabled, SetKeyword,
                SetBlendMode)

Ref<Material> Material::BuiltIn(BuiltInMaterial which) {
    // In the order of `BuiltInMaterial`, whose value is the index here.
    static constexpr std::array names{"common/materials/standard",
                                      "common/materials/unlit",
                                      "common/materials/sprite",
                                      "common/materials/particle_alpha",
                                      "common/materials/particle_additive",
                                      "common/materials/interface",
                                      "common/materials/text"};
    static std::array<Ref<Material>, names.size()> loaded;
    const auto index = static_cast<size_t>(which);
    // Loads at the first request and shares the result afterwards. `at` throws for a value outside
    // the enum before the unchecked accesses are reached.
    if (!loaded.at(index)) loaded[index] = Content::Load<Material>(names[index]);
    return loaded[index];
}

Ref<Material> Material::Copy() const {
    return CreateAsset<Material>(*this);
}

const Shader& Material::UsedShader() const {
    static Ref<engine::Shader> standard;
    // Looked up when the first material without a shader asks, then shared by all such materials.
    if (!Shader && !standard) standard = engine::Shader::Find("Standard");
    return Shader ? *Shader : *standard;
}

bool Material::HasProperty(std::string_view name) const {
    return FindVector(name) || _textures.contains(name) || _matrices.contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
    Put(_floats, name, value);
}

Color Material::GetColor(std::string_view name) const {
    // The channels go over in memory order without conversion. The cast compiles only while both
    // types have the same size.
    return std::bit_cast<engine::Color>(GetVector(name));
}

void Material::SetColor(std::string_view name, engine::Color color) {
    SetVector(name, std::bit_cast<Vector4>(color));
}

void Material::SetVector(std::string_view name, Vector4 vector) {
    // Kept as tiling and offset, so that this way in and SetTextureScale change the same values:
    // (2, 3, 0.5, 0) becomes tiling (2, 3) and offset (0.5, 0).
    if (const auto texture = TexturePlacedBy(name)) {
        SetTextureScale(*texture, {vector.x, vector.y});
        SetTextureOffset(*texture, {vector.z, vector.w});
    } else {
        Put(_vectors, name, vector);
    }
}

std::optional<Vector4> Material::FindVector(std::string_view name) const {
    // Such a name always has a value, (1, 1, 0, 0) when nothing was set, so the shader's default
    // is not asked for it.
    if (const auto texture = TexturePlacedBy(name)) {
        const Vector2 tiling = GetTextureScale(*texture);
        const Vector2 offset = GetTextureOffset(*texture);
        return Vector4{tiling.x, tiling.y, offset.x, offset.y};
    }
    // The material's own vector goes before its number of the same name, and both go before the
    // shader's default.
    if (const auto found = _vectors.find(name); found != _vectors.end()) return found->second;
    if (const auto found = _floats.find(name); found != _floats.end()) return Vector4{found->second};
    const Vector4* fallback = UsedShader().FindDefault(name);
    return fallback ? std::optional(*fallback) : std::nullopt;
}

Matrix4 Material::GetMatrix(std::string_view name) const {
    return ValueOr(_matrices, name);
}

void Material::SetMatrix(std::string_view name, const Matrix4& matrix) {
    Put(_matrices, name, matrix);
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return ValueOr(_textures, name);
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    Put(_textures, name, texture);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return ValueOr(_tilings, name, Vector2::One);
}

void Material::SetTextureScale(std::string_view name, Vector2 tiling) {
    Put(_tilings, name, tiling);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    return ValueOr(_offsets, name);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Put(_offsets, name, offset);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool isEnabled) {
    if (!isEnabled) std::erase(_keywords, keyword);
    // Turning a keyword on twice leaves one entry.
    if (isEnabled && !IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

int Material::Queue() const {
    if (_queue != RenderQueue::ShadersOwn) return _queue;
    // The shader gives its queue as a property default, so it arrives as a float in x and has to
    // be rounded.
    const Vector4* own = UsedShader().FindDefault("_Queue");
    return own ? RoundToInt(own->x) : RenderQueue::Opaque;
}

void Material::SetBlendMode(BlendMode mode) {
    const auto index = static_cast<size_t>(mode);
    // Checked before the first write, so that an unknown mode changes nothing.
    if (index >= BlendModes.size()) return;
    const BlendSettings& settings = BlendModes[index];
    SetInt("_Mode", static_cast<int>(mode));
    SetInt("_SrcBlend", settings.SourceFactor);
    SetInt("_DstBlend", settings.DestinationFactor);
    SetInt("_ZWrite", settings.WritesDepth);
    for (const BlendSettings& other : BlendModes) {
        // Also turns off the keywords of the other modes: Cutout after Fade leaves just
        // "_ALPHATEST_ON" of the three, and Opaque, which has none, leaves none. The addresses are
        // equal for the chosen entry alone because `settings` refers into the table.
        if (!other.Keyword.empty()) SetKeyword(other.Keyword, &other == &settings);
    }
    _queue = settings.Queue;
}

// Colours move out of their own map into the vectors, where they replace a vector that the file
// gives under the same name.
void Material::AfterLoad() {
    // A colour is a vector that files may write as "#RRGGBB".
    for (const auto& [name, color] : std::exchange(_colors, {})) SetColor(name, color);
    // SetBlendMode overwrites the queue, so the file's own is set aside first and put back after.
    // A Fade material with a queue of 2900 ends at 2900; without one it gets
    // `RenderQueue::Transparent`.
    const int queueInFile = _queue;
    // Opaque is also the value when a file names no mode. It writes nothing, so factors and
    // keywords that the file lists one by one stay as they are.
    if (_modeInFile != BlendMode::Opaque) SetBlendMode(_modeInFile);
    if (queueInFile != RenderQueue::ShadersOwn) _queue = queueInFile;
}

}  // namespace engine
