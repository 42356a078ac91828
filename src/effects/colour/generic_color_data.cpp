/*
 * Stores a generic theme as lists of entries and looks them up through tables keyed by ID. The
 * lists are the data that is edited; CacheDicts derives the tables, which share the entries with
 * the lists, so a changed value shows at once while a changed ID does not.
 * SceneColorInfoGenericMono builds the tables when a theme is installed, and again before the
 * scene's assigners write their values back. A new kind of entry needs its place in ForEachList,
 * ListOf, TableOf and the instantiations.
 */
#include "effects/colour/generic_color_data.h"

#include "effects/colour/color_data_assigners.h"

namespace vantric {

ENGINE_DESCRIBE(CDIDBase, ID)
ENGINE_DESCRIBE(CDColorID, Color)
ENGINE_DESCRIBE(CDGradientID, Gradient)
ENGINE_DESCRIBE(CDSpriteID, Sprite)
ENGINE_DESCRIBE(CDMaterialID, Material)
ENGINE_DESCRIBE(CDTextureID, Texture)
ENGINE_DESCRIBE(CDSSAEID, CDSSData)
ENGINE_DESCRIBE(CDShaderProp, Type, Color, Vector, Texture)
ENGINE_DESCRIBE(CDShaderPropID, ShaderProp)
ENGINE_DESCRIBE(ColorDataGenericSerializable, ColorList, GradientList, SpriteList, MaterialList, TextureList,
                StandardShaderList, ShaderPropList)
ENGINE_DESCRIBE(ColorDataGenericSO, ColorData, CheckIDsInScene)
ENGINE_DESCRIBE(SceneColorInfoGenericMono, IsReady)

namespace {

/// Builds one table from its list by the rules that every list shares.
template <class Entry>
void CacheTable(const std::vector<std::shared_ptr<Entry>>& list, std::optional<CDTable<Entry>>& table,
                const engine::Object* owner) {
    // Only the counts are compared, so renaming an ID or swapping an entry does not trigger a
    // rebuild. A list of 5 with one duplicate yields a table of 4, so each call rebuilds it and
    // logs the duplicate again. An empty list is rebuilt regardless, which leaves an empty table
    // instead of an absent one.
    if (!list.empty() && table && table->Size() == list.size()) return;
    table.emplace();
    for (size_t i = 0; i < list.size(); ++i) {
        // Null entries are skipped silently. Of entries with the same ID the first stays in the
        // table, and later ones are logged.
        if (!list[i] || table->Add(list[i])) continue;
        // The words name the colour entry whatever the list, as designers know them.
        engine::Log::Error(engine::Format("Existing ID for CDColorID {0} at index {1}", engine::Quoted(list[i]->ID), i),
                           owner);
    }
}

template <class Entry>
void AppendIDs(const std::optional<CDTable<Entry>>& table, std::vector<std::string>& ids) {
    if (table) ids.insert(ids.end(), table->IDs().begin(), table->IDs().end());
}

template <class Entry>
void SortList(std::vector<std::shared_ptr<Entry>>& list) {
    std::ranges::sort(list, [](const auto& a, const auto& b) {
        // Nulls go last. Two nulls compare as equal, which keeps this the strict ordering that the
        // sort requires.
        if (!a || !b) return static_cast<bool>(a) && !b;
        return ColorDataGenericSerializable::IDComparer(*a, *b);
    });
}

/// Every list and its table, in the order of the lists.
template <class Data, class Action>
void ForEachList(Data& data, Action action) {
    // This order is also the order in which GetAllIDs joins the IDs. An ID used in two lists
    // appears there twice, since IDs are unique only within a table.
    action(data.ColorList, data.ColorDict);
    action(data.GradientList, data.GradientDict);
    action(data.SpriteList, data.SpriteDict);
    action(data.MaterialList, data.MaterialDict);
    action(data.TextureList, data.TextureDict);
    action(data.StandardShaderList, data.StandardShaderDict);
    action(data.ShaderPropList, data.ShaderPropDict);
}

}  // namespace

bool ColorDataGenericSerializable::IDComparer(const CDIDBase& a, const CDIDBase& b) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    const auto folded = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto letters = std::ranges::lexicographical_compare(a.ID, b.ID, {}, folded, folded);
    // Decides as soon as the folded letters differ either way: "amber" goes before "Blue", though
    // by character code the capital would come first.
    if (letters || std::ranges::lexicographical_compare(b.ID, a.ID, {}, folded, folded)) return letters;
    // The same letters: lower case first.
    return std::ranges::lexicographical_compare(a.ID, b.ID, [](char x, char y) {
        // Reached only when the IDs differ at most in case, so "red" goes before "Red". Identical
        // IDs give false both ways.
        return std::islower(static_cast<unsigned char>(x)) && std::isupper(static_cast<unsigned char>(y));
    });
}

void ColorDataGenericSerializable::CacheDicts(const engine::Object* owner) {
    ForEachList(*this, [owner](auto& list, auto& table) { CacheTable(list, table, owner); });
}

std::vector<std::string> ColorDataGenericSerializable::GetAllIDs() const {
    std::vector<std::string> ids;
    ForEachList(*this, [&](const auto&, const auto& table) { AppendIDs(table, ids); });
    return ids;
}

void ColorDataGenericSerializable::SortIDs() {
    // When a table already matches its list in size, a later CacheDicts does not rebuild it
    // either, so GetAllIDs keeps the order from before the sort.
    ForEachList(*this, [](auto& list, auto&) { SortList(list); });
}

void ColorDataGenericSerializable::ClearAllIDs() {
    ForEachList(*this, [](auto& list, auto&) { list.clear(); });
    // Empties the tables too, since an empty list always passes the size check in CacheTable.
    // Otherwise Find would go on returning the removed entries.
    CacheDicts();
}

template <class Entry>
ColorDataGenericSerializable::List<Entry>& ColorDataGenericSerializable::ListOf() {
    // The entry type picks the list at compile time. Shader properties are looked up as
    // CDShaderProp, not as the wrapper CDShaderPropID.
    if constexpr (std::is_same_v<Entry, CDColorID>) return ColorList;
    if constexpr (std::is_same_v<Entry, CDGradientID>) return GradientList;
    if constexpr (std::is_same_v<Entry, CDSpriteID>) return SpriteList;
    if constexpr (std::is_same_v<Entry, CDMaterialID>) return MaterialList;
    if constexpr (std::is_same_v<Entry, CDTextureID>) return TextureList;
    if constexpr (std::is_same_v<Entry, CDSSAEID>) return StandardShaderList;
    if constexpr (std::is_same_v<Entry, CDShaderProp>) return ShaderPropList;
}

template <class Entry>
std::optional<CDTable<Entry>>& ColorDataGenericSerializable::TableOf() {
    if constexpr (std::is_same_v<Entry, CDColorID>) return ColorDict;
    if constexpr (std::is_same_v<Entry, CDGradientID>) return GradientDict;
    if constexpr (std::is_same_v<Entry, CDSpriteID>) return SpriteDict;
    if constexpr (std::is_same_v<Entry, CDMaterialID>) return MaterialDict;
    if constexpr (std::is_same_v<Entry, CDTextureID>) return TextureDict;
    if constexpr (std::is_same_v<Entry, CDSSAEID>) return StandardShaderDict;
    if constexpr (std::is_same_v<Entry, CDShaderProp>) return ShaderPropDict;
}

// The template bodies are in this source file, so other sources can link only against the entry
// types instantiated here.
#define VANTRIC_CD_ENTRY(Entry)                                                                        \
    template ColorDataGenericSerializable::List<Entry>& ColorDataGenericSerializable::ListOf<Entry>(); \
    template std::optional<CDTable<Entry>>& ColorDataGenericSerializable::TableOf<Entry>();
VANTRIC_CD_ENTRY(CDColorID)
VANTRIC_CD_ENTRY(CDGradientID)
VANTRIC_CD_ENTRY(CDSpriteID)
VANTRIC_CD_ENTRY(CDMaterialID)
VANTRIC_CD_ENTRY(CDTextureID)
VANTRIC_CD_ENTRY(CDSSAEID)
VANTRIC_CD_ENTRY(CDShaderProp)
#undef VANTRIC_CD_ENTRY

void SceneColorInfoGenericMono::SetCurrentColorDataToScene(engine::Ref<ColorDataBaseSO> currentColorData,
                                                           bool /*isFromDestroy*/) {
    const auto theme = currentColorData.As<ColorDataGenericSO>();
    // A null theme or one of another type leaves the previously installed theme and the ready flag
    // as they were.
    if (!theme) return;
    _theme = theme;
    // Done before the manager raises OnColorDataChanged, so listeners can already look up their
    // IDs.
    _theme->ColorData.CacheDicts(this);
    _isReady = true;
}

void SceneColorInfoGenericMono::CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) {
    const auto theme = cd.As<ColorDataGenericSO>();
    if (!theme) return;
    ColorDataGenericSerializable& data = theme->ColorData;
    // Without tables, Find would return null for every ID while the assigners write.
    data.CacheDicts(this);
    // Inactive objects are included, so that the values of hidden parts of the scene reach the
    // theme as well.
    const auto assigners = engine::FindAll<ColorDataAssignBaseMono>(engine::Inactive::Include);
    theme->CheckIDsInScene();
    for (const auto assigner : assigners) assigner->Cache(data);
}

}  // namespace vantric
