#pragma once

#include "core/services/singleton_mono.h"
#include "engine/input/key.h"

namespace vantric {

/// Picks the theme by the level index whenever that changes.
class ColorRuntimeBridgeLevels : public SingletonMono<ColorRuntimeBridgeLevels> {
public:
    bool UsedInRuntime = true;
    bool SetupColorDataInStart = true;
    /// How many levels in a row share a theme.
    int ColorDataPerLevelsCount = 5;
    bool UseBonusLevelColoring = false;

    /// Colours the current level as an ordinary one, even when it is a bonus level.
    void SetupColorByLevel();
    void OnCurrentLevelNumberChangedListener(int level);

private:
    void BeforeFirstFrame() override;
    void ApplyThemeOf(int level, bool isBonusLevel) const;

    ENGINE_CLASS(ColorRuntimeBridgeLevels, engine::Component)
};

/// The keys with which an editor tool leafs through the themes. The game itself does not act on them.
class ColorRuntimeBridgeLevelsEditorTestBridge : public engine::Component {
public:
    engine::Ref<vantric::ColorRuntimeBridgeLevels> ColorRuntimeBridgeLevels;
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key PreviousColorKey = engine::Key::A;
    engine::Key NextColorKey = engine::Key::Y;

    bool IsComboKeyValid() const;

    ENGINE_CLASS(ColorRuntimeBridgeLevelsEditorTestBridge, engine::Component)
};

}  // namespace vantric
