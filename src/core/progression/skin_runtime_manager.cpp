/*
 * Hands looks to the scene's applier, SkinInfo, after resolving an ID through SkinDataManager
 * where one is given. When destroyed, it puts the default look back.
 */
#include "core/progression/skin_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(SkinRuntimeManager, Instance, SkinInfo, SkinDataManager, DefaultSkinData, SetSkinID, SetSkinDataInstant,
                CacheSkinToSkinDataSO)

void SkinRuntimeManager::SetSkinID(const std::string& id) {
    // SkinDataManager must be assigned before any call, and SkinInfo too once the ID is found.
    if (const auto data = SkinDataManager->GetSkinDataForID(id)) SkinInfo->SetCurrentSkinDataToScene(data, false);
}

void SkinRuntimeManager::SetSkinDataInstant(engine::Ref<SkinDataBaseSO> skin) {
    SkinInfo->SetCurrentSkinDataToScene(skin, false);
}

void SkinRuntimeManager::CacheSkinToSkinDataSO(engine::Ref<SkinDataBaseSO> skin) {
    SkinInfo->CacheSkinToSkinDataSO(skin);
}

void SkinRuntimeManager::WhenDestroyed() {
    // At the end of the game the applier may have gone first.
    if (DefaultSkinData && SkinInfo) SkinInfo->SetCurrentSkinDataToScene(DefaultSkinData, true);
}

}  // namespace vantric
