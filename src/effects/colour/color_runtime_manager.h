#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "effects/colour/color_data.h"

namespace vantric {

/// A scene's applier: it knows which material, renderer or graphic takes which value of a theme.
class SceneColorInfoBaseMono : public engine::Component {
public:
    /// The theme may be none, or another mode's. `isFromDestroy` says that the scene is being torn down.
    virtual void SetCurrentColorDataToScene(engine::Ref<ColorDataBaseSO> currentColorData, bool isFromDestroy) = 0;
    /// The reverse: fills the theme from the scene.
    virtual void CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) = 0;

    ENGINE_CLASS(SceneColorInfoBaseMono, engine::Component)
};

/// Holds the current theme and hands it to the scene's applier, if there is one.
class ColorRuntimeManager : public SingletonMono<ColorRuntimeManager> {
public:
    engine::Ref<vantric::ColorDataManager> ColorDataManager;
    engine::Ref<vantric::SceneColorInfoBaseMono> SceneColorInfoBaseMono;
    engine::Ref<ColorDataBaseSO> CurrentColorData;
    /// After each application.
    SafeEvent<> OnColorDataChanged;

    /// The theme that is current already is applied again only by force.
    void SetColorDataInstant(engine::Ref<ColorDataBaseSO> colorData, bool forceOverrideNewData);
    void SetCurrentColorDataToScene(bool isFromDestroy);
    void CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd);

    ENGINE_CLASS(ColorRuntimeManager, engine::Component)
};

/// Whether an object follows the theme from its first frame on, or only while it is enabled.
enum class SceneColorSetupType { FirstFrame, EnableDisable };
ENGINE_ENUM(SceneColorSetupType, FirstFrame, EnableDisable)

/// The base of objects that colour themselves from the current theme.
class SceneColorSetupObjectBase : public engine::Component {
public:
    SceneColorSetupType SetupType = SceneColorSetupType::FirstFrame;

    virtual void RefreshColors() = 0;

protected:
    void BeforeFirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void FollowTheme();

    ENGINE_CLASS(SceneColorSetupObjectBase, engine::Component)
};

}  // namespace vantric
