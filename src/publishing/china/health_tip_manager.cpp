/*
 * Chooses at the start between a title and a panel; the panel is hidden again once
 * HidePanelLaterCRT has waited activeDuration real seconds, while the title stays and starts no
 * routine.
 */
#include "publishing/china/health_tip_manager.h"

#include "core/services/common_tool.h"

namespace vantric {

ENGINE_DESCRIBE(HealthTipManager, myFuncType, TitleText, heathTipPanel, activeDuration, Instance)

void HealthTipManager::BeforeFirstFrame() {
    const bool showsPanel = myFuncType == FuncType::页面停留;
    CommonTool::SetActive(engine::Ref<engine::Component>(TitleText), !showsPanel);
    CommonTool::SetActive(heathTipPanel, showsPanel);
    if (showsPanel) StartRoutine(HidePanelLaterCRT());
}

engine::Routine HealthTipManager::HidePanelLaterCRT() {
    co_await engine::RealSeconds(activeDuration);
    CommonTool::SetActive(heathTipPanel, false);
}

}  // namespace vantric
