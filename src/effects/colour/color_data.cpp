/*
 * Chooses the colour theme for a level and lets a theme asset exchange colours with the scene's
 * manager. The choice turns a level index into a count of ordinary levels, groups these into
 * blocks that share a theme, and starts the list again when it runs out.
 */
#include "effects/colour/color_data.h"

#include "core/flow/level_manager.h"
#include "core/util/check_index.h"
#include "effects/colour/color_runtime_manager.h"

namespace vantric {

namespace {

int64_t DivideOrZero(int64_t value, int divisor) {
    // Zero is a usable setting: no bonus levels are subtracted, or the first theme serves all
    // levels.
    return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

ENGINE_DESCRIBE(ColorDataBaseSO, CacheColorsFromScene, SetColorsToColorManagerCurrentColorData)
ENGINE_DESCRIBE(ColorDataManager, ColorDataSOForBonusLevel, ColorDataSOList, GetColorDataForLevelIndex)
ENGINE_DESCRIBE(ColorPaletteDataSO, Colors)

void ColorDataBaseSO::CacheColorsFromScene() {
    if (const auto manager = ColorRuntimeManager::Instance()) manager->CacheColorsToColorDataSO(this);
}

void ColorDataBaseSO::SetColorsToColorManagerCurrentColorData() {
    if (const auto manager = ColorRuntimeManager::Instance()) manager->SetColorDataInstant(this, true);
}

engine::Ref<ColorDataBaseSO> ColorDataManager::GetColorDataForLevelIndex(int index, bool isBonusLevel,
                                                                         bool useBonusLevelColoring,
                                                                         int colorDataPerLevelsCount) const {
    if (!CheckNotEmpty(ColorDataSOList, "ColorDataSOList", this)) return {};
    // The list was checked first, so an empty one leaves a bonus level without a theme too.
    if (useBonusLevelColoring && isBonusLevel) return ColorDataSOForBonusLevel;

    int64_t levelsBefore = index;
    // With a mod of 5, index 12 has 2 bonus levels before it, leaving 10. At 3 levels per theme
    // that is block 3, the last of four themes; index 17 leaves 14, block 4, which wraps to theme
    // 0.
    if (useBonusLevelColoring) levelsBefore -= DivideOrZero(index, LevelManager::Instance()->BonusLevelMod);
    const auto pick =
        static_cast<int>(DivideOrZero(levelsBefore, colorDataPerLevelsCount) % std::ssize(ColorDataSOList));
    // A negative index can give a negative remainder, which fails this check and yields no theme.
    return CheckIndex(ColorDataSOList, pick, "ColorDataSOList", this) ? ColorDataSOList[pick] : nullptr;
}

}  // namespace vantric
