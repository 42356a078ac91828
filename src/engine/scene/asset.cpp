/*
 * Names assets and holds the ones that the world owns, in a table keyed by their address.
 * AdoptAsset moves an asset in, and Release moves it out again and hands its ownership to the
 * caller.
 */
#include "engine/scene/asset.h"

#include "engine/scene/content.h"
#include "engine/scene/internal/asset_table.h"

namespace engine {
namespace {

/// A language's words or a table of names: the shipped ones are a few hundred bytes.
constexpr std::uintmax_t LargestText = 16 << 20;

const AssetImporter textImporter(".txt", LargestText, [](std::string bytes) -> std::unique_ptr<Asset> {
    auto asset = std::make_unique<TextAsset>();
    asset->Text = std::move(bytes);
    return asset;
});

}  // namespace

ENGINE_DESCRIBE(Asset, ENGINE_PROPERTY("name", Name, SetName), ENGINE_FIELD("name", _name))
ENGINE_DESCRIBE(TextAsset, Text)

void Asset::MarkShared(std::string file) {
    _isShared = true;
    _file = std::move(file);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole file name is taken.
    // "ui/icon" gives "icon". A name set earlier stays.
    if (_name.empty()) _name = _file.substr(_file.rfind('/') + 1);
}

std::string Asset::Path() const {
    return !_file.empty() ? "@" + _file : !_name.empty() ? _name : GetClass().Name();
}

Asset& AdoptAsset(std::unique_ptr<Asset> asset) {
    return GetSystem<AssetTable>().Adopt(std::move(asset));
}

Asset& AssetTable::Adopt(std::unique_ptr<Asset> asset) {
    // Taken before the pointer is moved from; the asset itself keeps its address.
    Asset& adopted = *asset;
    _assets.emplace(&adopted, std::move(asset));
    return adopted;
}

std::unique_ptr<Asset> AssetTable::Release(Asset& asset) {
    auto entry = _assets.extract(&asset);
    if (entry.empty()) throw Error("only an asset that the world owns can be destroyed");
    asset.ReleaseHandle();
    return std::move(entry.mapped());
}

}  // namespace engine
