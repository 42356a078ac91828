#include "core/flow/gameplay_manager_editor_test_bridge.h"

#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayManagerEditorTestBridge, UseComboKeyForActivation, ComboKeyForActivation, LoseKey, WinKey,
                RestartKey, PauseResumeKey, ResetAndPlayFirstLevelKey, ResumePostOverKey, IsComboKeyValid)

bool GameplayManagerEditorTestBridge::IsComboKeyValid() const {
    return !UseComboKeyForActivation || engine::Input::IsHeld(ComboKeyForActivation);
}

}  // namespace vantric
