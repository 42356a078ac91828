#pragma once

#include "core/progression/skin_data.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Turns skin IDs into looks and hands them to the scene's applier.
class SkinRuntimeManager : public SingletonMono<SkinRuntimeManager> {
public:
    engine::Ref<SkinInfoBaseMono> SkinInfo;
    engine::Ref<SkinDataManagerSO> SkinDataManager;
    /// Put back when the manager goes, if set.
    engine::Ref<SkinDataBaseSO> DefaultSkinData;

    /// Applies nothing for an ID that the looks do not have.
    void SetSkinID(const std::string& id);
    void SetSkinDataInstant(engine::Ref<SkinDataBaseSO> skin);
    void CacheSkinToSkinDataSO(engine::Ref<SkinDataBaseSO> skin);

private:
    void WhenDestroyed() override;

    ENGINE_CLASS(SkinRuntimeManager, engine::Component)
};

}  // namespace vantric
