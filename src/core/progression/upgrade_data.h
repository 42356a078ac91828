#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace vantric {

/// One upgrade of the shop: its identity, how it looks, and what each of its levels costs.
class UpgradeDataSO : public engine::Asset {
public:
    std::string ID;
    std::string DisplayTitle;
    engine::Ref<engine::Sprite> SpriteIcon;

    /// 0 before the first level, -1 beyond the last.
    virtual int GetPriceForLevelIndex(int levelIndex) const = 0;
    virtual int GetMaxLevelIndex() const = 0;

    ENGINE_CLASS(UpgradeDataSO, engine::Asset)
};

/// An upgrade whose levels each have a price and a factor. Level 0 is where it starts, so its price is never paid.
class UpgradeDataSOFloat : public UpgradeDataSO {
public:
    /// One level of the upgrade.
    struct UpgradeDataFloat {
        /// Of reaching this level.
        int Price = 0;
        /// In effect at this level.
        float Factor = 0;

        ENGINE_STRUCT(UpgradeDataFloat)
    };

    std::vector<UpgradeDataFloat> DataList;

    int GetPriceForLevelIndex(int levelIndex) const override;
    int GetMaxLevelIndex() const override { return static_cast<int>(DataList.size()) - 1; }

    ENGINE_CLASS(UpgradeDataSOFloat, UpgradeDataSO)
};

/// The shop's upgrades, in the order they are shown.
class UpgradeDataManager : public engine::Asset {
public:
    std::vector<engine::Ref<UpgradeDataSO>> UpgradeDataList;

    /// The first with that ID, or nothing.
    engine::Ref<UpgradeDataSO> GetUpgradeDataByID(std::string_view id) const;

    ENGINE_CLASS(UpgradeDataManager, engine::Asset)
};

}  // namespace vantric
