#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"

namespace vantric {

/// One level in a strip of levels: its background says whether it is the current one, its fill whether it is won.
class LevelAreaNode : public engine::Component {
public:
    engine::Ref<engine::Image> BGImage;
    engine::Ref<engine::Image> FillImage;
    engine::Color BGSelectedColor = engine::Color::White;
    engine::Color BGDeselectedColor = engine::Color::Gray;
    engine::Color FillActiveColor = engine::Color::Green;
    engine::Color FillInactiveColor = engine::Color::Gray;

    void SetBGSelected(bool value) { BGImage->SetColor(value ? BGSelectedColor : BGDeselectedColor); }
    void SetFillActive(bool value) { FillImage->SetColor(value ? FillActiveColor : FillInactiveColor); }

    ENGINE_CLASS(LevelAreaNode, engine::Component)
};

/// Shows the level's number, and its place in a group of as many levels as there are nodes.
class LevelView : public engine::Component {
public:
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::MeshText> LevelText_Mesh;
    engine::Ref<engine::Text> LevelPrefixText;
    engine::Ref<engine::MeshText> LevelPrefixText_Mesh;
    // Written as they stand, without translation.
    std::string PrefixTextLevelKey = "UI_gameplay_level";
    std::string PrefixTextBonusLevelKey = "UI_gameplay_bonuslevel_title";
    std::vector<engine::Ref<LevelAreaNode>> LevelAreaNodeList;

    /// A bonus level shows its number among the bonus levels.
    void OnLevelNumberChangedListener(int level);
    void OnGameWon(int passedLevelIndex) { SetLevelAreaNodesToLevelIndex(passedLevelIndex, true); }
    /// Fills the nodes before the level's, and with `isThisActive` its own.
    void SetLevelAreaNodesToLevelIndex(int level, bool isThisActive);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(LevelView, engine::Component)
};

}  // namespace vantric
