#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace vantric {

/// One entry of the skin shop.
struct SkinData {
    std::string ID;
    /// Owned from the start; never written to the store.
    bool IsPrepurchased = false;
    /// Bought or won. Changed in the loaded asset while the game runs.
    bool IsPurchased = false;
    int Price = 1;
    engine::Ref<engine::Sprite> PreviewSprite;

    bool IsOwned() const { return IsPrepurchased || IsPurchased; }

    ENGINE_STRUCT(SkinData)
};

/// The skins of the shop. A skin's place in the list is its identity in the shop and in the store.
class SkinPurchaseDataManagerSO : public engine::Asset {
public:
    std::vector<SkinData> SkinDataList;

    /// The first with that ID, or null. Good until the list changes.
    SkinData* GetSkinDataForID(std::string_view id);

    ENGINE_CLASS(SkinPurchaseDataManagerSO, engine::Asset)
};

/// A look that a scene's applier can put on its objects. Concrete looks add their values.
class SkinDataBaseSO : public engine::Asset {
public:
    std::string ID;

    // Both go through the skin runtime manager's applier, and do nothing without one.
    void SetValuesToScene();
    void CacheValuesFromScene();

    ENGINE_CLASS(SkinDataBaseSO, engine::Asset)
};

/// The looks that skin IDs stand for.
class SkinDataManagerSO : public engine::Asset {
public:
    std::vector<engine::Ref<SkinDataBaseSO>> SkinDataList;

    /// The first with that ID. Logs an error when there is none.
    engine::Ref<SkinDataBaseSO> GetSkinDataForID(std::string_view id) const;

    ENGINE_CLASS(SkinDataManagerSO, engine::Asset)
};

/// Puts a look onto a particular scene's objects, and reads the scene's look back. Each scene that uses skins has one.
class SkinInfoBaseMono : public engine::Component {
public:
    /// `isFromDestroy` is set when the default look is put back as the game ends.
    virtual void SetCurrentSkinDataToScene(engine::Ref<SkinDataBaseSO> skinData, bool isFromDestroy) = 0;
    virtual void CacheSkinToSkinDataSO(engine::Ref<SkinDataBaseSO> sd) = 0;

    ENGINE_CLASS(SkinInfoBaseMono, engine::Component)
};

}  // namespace vantric
