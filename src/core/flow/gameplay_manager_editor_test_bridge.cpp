/*
 * Asks the shared combo-key helper whether the activation key is held, telling it also whether
 * that key is in use at all.
 */
#include "core/flow/gameplay_manager_editor_test_bridge.h"

#include "core/util/combo_key.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayManagerEditorTestBridge, UseComboKeyForActivation, ComboKeyForActivation, LoseKey, WinKey,
                RestartKey, PauseResumeKey, ResetAndPlayFirstLevelKey, ResumePostOverKey, IsComboKeyValid)

bool GameplayManagerEditorTestBridge::IsComboKeyValid() const {
    return IsComboKeyHeldIfUsed(UseComboKeyForActivation, ComboKeyForActivation);
}

}  // namespace vantric
