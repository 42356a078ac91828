#include "ui/tween/ui_block_manager.h"

namespace vantric {

ENGINE_DESCRIBE(UIBlockManager, Instance, BlockCanvas, ENGINE_PROPERTY("IsActive", IsActive, SetIsActive),
                ENGINE_FIELD("_isActive", _isActive))

engine::Ref<UIBlockManager> UIBlockManager::Instance() {
    if (IsIntialized()) return SingletonMono::Instance();
    auto blocker = SingletonMono::Instance();
    if (!blocker) {
        blocker = engine::Instantiate(engine::Content::Load<UIBlockManager>("common/UIBlockManager"));
        SetInstance(blocker);
    }
    blocker->GetSceneObject().KeepAcrossLoads();
    return blocker;
}

void UIBlockManager::SetIsActive(bool isActive) {
    if (isActive == _isActive) return;
    _isActive = isActive;
    BlockCanvas->SetEnabled(isActive);
    OnActiveChanged.Invoke(isActive);
}

}  // namespace vantric
