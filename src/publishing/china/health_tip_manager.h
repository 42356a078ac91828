#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Shows the notice on healthy play with which the China edition starts.
class HealthTipManager : public SingletonMono<HealthTipManager> {
public:
    /// A title alone, or a panel that stays for a while.
    enum class FuncType { 仅标题, 页面停留 };

    FuncType myFuncType = FuncType::仅标题;
    engine::Ref<engine::TextBase> TitleText;
    engine::Ref<engine::SceneObject> heathTipPanel;
    /// Real seconds.
    float activeDuration = 2;

private:
    void BeforeFirstFrame() override;
    engine::Routine HidePanelLaterCRT();

    ENGINE_CLASS(HealthTipManager, engine::Component)
};

ENGINE_ENUM(HealthTipManager::FuncType, 仅标题, 页面停留)

}  // namespace vantric
