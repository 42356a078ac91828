/*
 * Finds shop entries and looks by ID with a search from the front of their lists. A look can also
 * be applied to the scene or filled from it, which it hands to the skin runtime manager with
 * itself as the argument.
 */
#include "core/progression/skin_data.h"

#include "core/progression/skin_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(SkinData, ID, IsPrepurchased, IsPurchased, Price, PreviewSprite, IsOwned)
ENGINE_DESCRIBE(SkinPurchaseDataManagerSO, SkinDataList)
ENGINE_DESCRIBE(SkinDataBaseSO, ID, SetValuesToScene, CacheValuesFromScene)
ENGINE_DESCRIBE(SkinDataManagerSO, SkinDataList, GetSkinDataForID)
ENGINE_DESCRIBE(SkinInfoBaseMono, SetCurrentSkinDataToScene, CacheSkinToSkinDataSO)

SkinData* SkinPurchaseDataManagerSO::GetSkinDataForID(std::string_view id) {
    const auto found = std::ranges::find(SkinDataList, id, &SkinData::ID);
    // Points into the list itself, so a caller's change, such as marking a purchase, lands in the
    // asset.
    return found == SkinDataList.end() ? nullptr : &*found;
}

void SkinDataBaseSO::SetValuesToScene() {
    if (const auto manager = SkinRuntimeManager::Instance()) manager->SetSkinDataInstant(this);
}

void SkinDataBaseSO::CacheValuesFromScene() {
    if (const auto manager = SkinRuntimeManager::Instance()) manager->CacheSkinToSkinDataSO(this);
}

engine::Ref<SkinDataBaseSO> SkinDataManagerSO::GetSkinDataForID(std::string_view id) const {
    for (const auto& skin : SkinDataList) {
        // Empty slots in the list are skipped.
        if (skin && skin->ID == id) return skin;
    }
    engine::Log::Error(engine::Format("SkinDataManagerSO - no skin found for ID = {0}", engine::Quoted(id)), this);
    return {};
}

}  // namespace vantric
