/*
 * Turns a level index into a theme and hands it to ColorRuntimeManager. The change listener and
 * SetupColorByLevel both end in ApplyThemeOf; they differ in whether the level's bonus state is
 * passed on. LevelManager must exist before the first frame here, and ColorRuntimeManager by the
 * first time a theme is applied.
 */
#include "effects/colour/color_runtime_bridge_levels.h"

#include "core/flow/level_manager.h"
#include "core/util/combo_key.h"
#include "effects/colour/color_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ColorRuntimeBridgeLevels, Instance, UsedInRuntime, SetupColorDataInStart, ColorDataPerLevelsCount,
                UseBonusLevelColoring, SetupColorByLevel, OnCurrentLevelNumberChangedListener)
ENGINE_DESCRIBE(ColorRuntimeBridgeLevelsEditorTestBridge, ENGINE_OWN(ColorRuntimeBridgeLevels),
                UseComboKeyForActivation, ComboKeyForActivation, PreviousColorKey, NextColorKey, IsComboKeyValid)

void ColorRuntimeBridgeLevels::SetupColorByLevel() {
    if (UsedInRuntime) ApplyThemeOf(LevelManager::Instance()->CurrentLevelIndex(), false);
}

void ColorRuntimeBridgeLevels::OnCurrentLevelNumberChangedListener(int level) {
    ApplyThemeOf(level, LevelManager::Instance()->IsBonusLevel());
}

void ColorRuntimeBridgeLevels::BeforeFirstFrame() {
    if (!UsedInRuntime) return engine::Log::Error("ColorRuntimeBridgeLevels active, but not used in runtime", this);
    // The flag is read once for the listener: clearing UsedInRuntime later stops
    // SetupColorByLevel, but level changes still apply themes.
    LevelManager::Instance()->OnCurrentLevelIndexChanged.AddListener(
        this, &ColorRuntimeBridgeLevels::OnCurrentLevelNumberChangedListener);
    if (SetupColorDataInStart) SetupColorByLevel();
}

void ColorRuntimeBridgeLevels::ApplyThemeOf(int level, bool isBonusLevel) const {
    ColorRuntimeManager& manager = *ColorRuntimeManager::Instance();
    const auto theme = manager.ColorDataManager->GetColorDataForLevelIndex(level, isBonusLevel, UseBonusLevelColoring,
                                                                           ColorDataPerLevelsCount);
    // Forced, because the level's theme may already be the current one; without force the manager
    // would return early and neither recolour the scene nor raise OnColorDataChanged.
    manager.SetColorDataInstant(theme, true);
}

bool ColorRuntimeBridgeLevelsEditorTestBridge::IsComboKeyValid() const {
    return IsComboKeyHeldIfUsed(UseComboKeyForActivation, ComboKeyForActivation);
}

}  // namespace vantric
