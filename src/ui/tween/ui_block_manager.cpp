/*
 * Keeps the shared switch for a blocking canvas and tells listeners when it changes. The instance
 * is obtained on demand, so callers need not place one in a scene.
 */
#include "ui/tween/ui_block_manager.h"

namespace vantric {

ENGINE_DESCRIBE(UIBlockManager, Instance, BlockCanvas, ENGINE_PROPERTY("IsActive", IsActive, SetIsActive),
                ENGINE_FIELD("_isActive", _isActive))

engine::Ref<UIBlockManager> UIBlockManager::Instance() {
    const auto make = [] {
        return engine::Instantiate(engine::Content::Load<UIBlockManager>("common/UIBlockManager"));
    };
    return InstanceOrMade(make, [](UIBlockManager& blocker) { blocker.GetSceneObject().KeepAcrossLoads(); });
}

void UIBlockManager::SetIsActive(bool isActive) {
    if (isActive == _isActive) return;
    // The flag and the canvas change before the event, so a listener that reads IsActive sees the
    // new value.
    _isActive = isActive;
    BlockCanvas->SetEnabled(isActive);
    OnActiveChanged.Invoke(isActive);
}

}  // namespace vantric
