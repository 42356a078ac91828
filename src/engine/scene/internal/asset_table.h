#pragma once

#include <unordered_map>

#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace engine {

/// Owns the world's assets.
class AssetTable : public System {
public:
    Asset& Adopt(std::unique_ptr<Asset> asset);
    /// Kills the asset's handle and gives up its memory.
    std::unique_ptr<Asset> Release(Asset& asset);
    void Clear() { std::exchange(_assets, {}); }

private:
    std::unordered_map<const Asset*, std::unique_ptr<Asset>> _assets;
};

}  // namespace engine
