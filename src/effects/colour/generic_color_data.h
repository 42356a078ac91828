#pragma once

#include <optional>
#include <unordered_map>

#include "effects/colour/color_runtime_manager.h"
#include "effects/colour/shader_color_records.h"
#include "engine/render/sprite.h"

namespace vantric {

/// An entry of a generic theme: a value under a text ID.
class CDIDBase : public engine::Record {
public:
    std::string ID;

    ENGINE_CLASS(CDIDBase, engine::Record)
};

/// An entry that holds a colour.
class CDColorID : public CDIDBase {
public:
    engine::Color Color = engine::Color::White;

    ENGINE_CLASS(CDColorID, CDIDBase)
};

/// An entry that holds a gradient.
class CDGradientID : public CDIDBase {
public:
    engine::Gradient Gradient;

    ENGINE_CLASS(CDGradientID, CDIDBase)
};

/// An entry that holds a sprite.
class CDSpriteID : public CDIDBase {
public:
    engine::Ref<engine::Sprite> Sprite;

    ENGINE_CLASS(CDSpriteID, CDIDBase)
};

/// An entry that holds a material; no assigner reads it.
class CDMaterialID : public CDIDBase {
public:
    engine::Ref<engine::Material> Material;

    ENGINE_CLASS(CDMaterialID, CDIDBase)
};

/// An entry that holds a texture; no assigner reads it.
class CDTextureID : public CDIDBase {
public:
    engine::Ref<engine::Texture> Texture;

    ENGINE_CLASS(CDTextureID, CDIDBase)
};

/// The two colours of a standard material.
class CDSSAEID : public CDIDBase {
public:
    ColorDataStandardShaderAlbedoEmissive CDSSData;

    ENGINE_CLASS(CDSSAEID, CDIDBase)
};

/// Which of its values a shader property uses.
enum class CDShaderPropType { Color, Texture, Float, Vector4 };
ENGINE_ENUM(CDShaderPropType, Color, Texture, Float, Vector4)

/// A shader property of any of four kinds. A float is the vector's x.
class CDShaderProp : public CDIDBase {
public:
    CDShaderPropType Type = CDShaderPropType::Color;
    engine::Color Color = engine::Color::White;
    engine::Vector4 Vector;
    engine::Ref<engine::Texture> Texture;

    ENGINE_CLASS(CDShaderProp, CDIDBase)
};

/// An entry that wraps a shader property; it is kept in no list of the theme.
class CDShaderPropID : public CDIDBase {
public:
    CDShaderProp ShaderProp;

    ENGINE_CLASS(CDShaderPropID, CDIDBase)
};

/// The entries of one list by their IDs, in the order in which they went in.
template <class Entry>
class CDTable {
public:
    std::shared_ptr<Entry> Find(std::string_view id) const {
        const auto found = _entries.find(std::string(id));
        return found != _entries.end() ? found->second : nullptr;
    }
    /// False when the ID is taken.
    bool Add(const std::shared_ptr<Entry>& entry) {
        if (!_entries.emplace(entry->ID, entry).second) return false;
        _order.push_back(entry->ID);
        return true;
    }
    size_t Size() const { return _order.size(); }
    const std::vector<std::string>& IDs() const { return _order; }

private:
    std::vector<std::string> _order;
    std::unordered_map<std::string, std::shared_ptr<Entry>> _entries;
};

/// A generic theme's data: seven lists of entries, and the lookup tables that `CacheDicts` builds from them.
struct ColorDataGenericSerializable {
    template <class Entry>
    using List = std::vector<std::shared_ptr<Entry>>;

    List<CDColorID> ColorList;
    List<CDGradientID> GradientList;
    List<CDSpriteID> SpriteList;
    List<CDMaterialID> MaterialList;
    List<CDTextureID> TextureList;
    List<CDSSAEID> StandardShaderList;
    List<CDShaderProp> ShaderPropList;

    // Not stored: absent until `CacheDicts`.
    std::optional<CDTable<CDColorID>> ColorDict;
    std::optional<CDTable<CDGradientID>> GradientDict;
    std::optional<CDTable<CDSpriteID>> SpriteDict;
    std::optional<CDTable<CDMaterialID>> MaterialDict;
    std::optional<CDTable<CDTextureID>> TextureDict;
    std::optional<CDTable<CDSSAEID>> StandardShaderDict;
    std::optional<CDTable<CDShaderProp>> ShaderPropDict;

    /// Orders entries by ID as a reader would: letters before their case, then lower case first.
    static bool IDComparer(const CDIDBase& a, const CDIDBase& b);

    /// A table whose list has as many entries as it stays as it is; duplicates are logged against `owner`.
    void CacheDicts(const engine::Object* owner = nullptr);
    /// The tables' keys, table after table. The tables must have been built.
    std::vector<std::string> GetAllIDs() const;
    /// Sorts the lists and leaves the tables as they were.
    void SortIDs();
    void ClearAllIDs();

    template <class Entry>
    List<Entry>& ListOf();
    template <class Entry>
    std::optional<CDTable<Entry>>& TableOf();
    /// Empty when the table lacks the ID or has not been built.
    template <class Entry>
    std::shared_ptr<Entry> Find(std::string_view id) {
        const auto& table = TableOf<Entry>();
        return table ? table->Find(id) : nullptr;
    }

    ENGINE_STRUCT(ColorDataGenericSerializable)
};

/// A theme that any scene can wear: values by ID, which assigners on the scene's objects look up.
class ColorDataGenericSO : public ColorDataBaseSO {
public:
    ColorDataGenericSerializable ColorData;

    /// Kept for authoring; it finds nothing to check.
    void CheckIDsInScene() {}

    ENGINE_CLASS(ColorDataGenericSO, ColorDataBaseSO)
};

/// A generic scene's applier: it installs the current generic theme, for the assigners to look their IDs up in.
class SceneColorInfoGenericMono : public SceneColorInfoBaseMono {
public:
    bool IsReady() const { return _isReady; }
    /// Null before the first generic theme.
    ColorDataGenericSerializable* InstalledData() const { return _theme ? &_theme->ColorData : nullptr; }

    /// Takes only generic themes; it changes no object itself.
    void SetCurrentColorDataToScene(engine::Ref<ColorDataBaseSO> currentColorData, bool isFromDestroy) override;
    /// Writes every assigner's value into the theme, in hierarchy order.
    void CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) override;

private:
    bool _isReady = false;
    engine::Ref<ColorDataGenericSO> _theme;

    ENGINE_CLASS(SceneColorInfoGenericMono, SceneColorInfoBaseMono)
};

}  // namespace vantric
