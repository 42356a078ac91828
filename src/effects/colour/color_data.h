#pragma once

#include "engine/engine.h"

namespace vantric {

/// A colour theme: the look of a level. A mode derives its own and adds the fields of that look.
class ColorDataBaseSO : public engine::Asset {
public:
    // Authoring aids. Neither does anything in a scene without a ColorRuntimeManager.
    void CacheColorsFromScene();
    void SetColorsToColorManagerCurrentColorData();

    ENGINE_CLASS(ColorDataBaseSO, engine::Asset)
};

/// The themes in the order in which levels use them.
class ColorDataManager : public engine::Asset {
public:
    engine::Ref<ColorDataBaseSO> ColorDataSOForBonusLevel;
    std::vector<engine::Ref<ColorDataBaseSO>> ColorDataSOList;

    /// With bonus colouring, bonus levels take their own theme and do not count towards the others. May be none.
    engine::Ref<ColorDataBaseSO> GetColorDataForLevelIndex(int index, bool isBonusLevel, bool useBonusLevelColoring,
                                                           int colorDataPerLevelsCount) const;

    ENGINE_CLASS(ColorDataManager, engine::Asset)
};

/// A list of colours for designers to pick from.
class ColorPaletteDataSO : public engine::Asset {
public:
    std::vector<engine::Color> Colors{engine::Color::White};

    ENGINE_CLASS(ColorPaletteDataSO, engine::Asset)
};

}  // namespace vantric
