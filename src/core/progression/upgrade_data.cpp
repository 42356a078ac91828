/*
 * Answers what a level costs and which upgrade has a given ID.
 */
#include "core/progression/upgrade_data.h"

namespace vantric {

ENGINE_DESCRIBE(UpgradeDataSO, ID, DisplayTitle, SpriteIcon, GetPriceForLevelIndex, GetMaxLevelIndex)
ENGINE_DESCRIBE(UpgradeDataSOFloat::UpgradeDataFloat, Price, Factor)
ENGINE_DESCRIBE(UpgradeDataSOFloat, DataList)
ENGINE_DESCRIBE(UpgradeDataManager, UpgradeDataList, GetUpgradeDataByID)

int UpgradeDataSOFloat::GetPriceForLevelIndex(int levelIndex) const {
    if (levelIndex < 0) return 0;
    // With three levels, indices 0 to 2 have prices and 3 gives -1, which callers take to mean
    // that nothing is left to buy.
    if (levelIndex >= std::ssize(DataList)) return -1;
    return DataList[levelIndex].Price;
}

engine::Ref<UpgradeDataSO> UpgradeDataManager::GetUpgradeDataByID(std::string_view id) const {
    for (const auto& data : UpgradeDataList) {
        // Empty slots are passed over.
        if (data && data->ID == id) return data;
    }
    return {};
}

}  // namespace vantric
