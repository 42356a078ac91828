/*
 * Keeps the current theme, passes it to the scene's applier and then tells the objects that colour
 * themselves. The order matters: the applier runs before OnColorDataChanged, so listeners that
 * refresh find the new theme already installed. SceneColorSetupObjectBase subscribes either at its
 * first frame or on each enabling, as SetupType says.
 */
#include "effects/colour/color_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(SceneColorInfoBaseMono, SetCurrentColorDataToScene, CacheColorsToColorDataSO)
ENGINE_DESCRIBE(ColorRuntimeManager, Instance, ColorDataManager, SceneColorInfoBaseMono, CurrentColorData,
                SetColorDataInstant, SetCurrentColorDataToScene, CacheColorsToColorDataSO)
ENGINE_DESCRIBE(SceneColorSetupObjectBase, SetupType, RefreshColors)

void ColorRuntimeManager::SetColorDataInstant(engine::Ref<ColorDataBaseSO> colorData, bool forceOverrideNewData) {
    // Compares references, not contents: after editing the current theme in place, a caller must
    // force it to make the scene show the edit.
    if (!forceOverrideNewData && colorData == CurrentColorData) return;
    CurrentColorData = colorData;
    SetCurrentColorDataToScene(false);
}

void ColorRuntimeManager::SetCurrentColorDataToScene(bool isFromDestroy) {
    if (SceneColorInfoBaseMono) SceneColorInfoBaseMono->SetCurrentColorDataToScene(CurrentColorData, isFromDestroy);
    // During teardown the applier still gets its call, but the listeners are left alone.
    if (!isFromDestroy) OnColorDataChanged.Invoke();
}

void ColorRuntimeManager::CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) {
    if (SceneColorInfoBaseMono) SceneColorInfoBaseMono->CacheColorsToColorDataSO(cd);
}

void SceneColorSetupObjectBase::BeforeFirstFrame() {
    if (SetupType == SceneColorSetupType::FirstFrame) FollowTheme();
}

void SceneColorSetupObjectBase::WhenEnabled() {
    if (SetupType == SceneColorSetupType::EnableDisable) FollowTheme();
}

void SceneColorSetupObjectBase::WhenDisabled() {
    if (SetupType != SceneColorSetupType::EnableDisable) return;
    // The manager may be absent when an object is disabled, and then there is nothing to
    // unsubscribe from.
    if (const auto manager = ColorRuntimeManager::Instance()) {
        manager->OnColorDataChanged.RemoveListener(this, &SceneColorSetupObjectBase::RefreshColors);
    }
}

void SceneColorSetupObjectBase::FollowTheme() {
    // Refreshes at once, because the event reports only later changes and the current theme may
    // have been applied before this object subscribed.
    RefreshColors();
    ColorRuntimeManager::Instance()->OnColorDataChanged.AddListener(this, &SceneColorSetupObjectBase::RefreshColors);
}

}  // namespace vantric
