#pragma once

#include "engine/engine.h"
#include "engine/input/key.h"

namespace vantric {

/// The keys with which a designer would drive the game's flow. It only holds them, and acts on none.
class GameplayManagerEditorTestBridge : public engine::Component {
public:
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key LoseKey = engine::Key::Q;
    engine::Key WinKey = engine::Key::W;
    engine::Key RestartKey = engine::Key::R;
    engine::Key PauseResumeKey = engine::Key::Space;
    engine::Key ResetAndPlayFirstLevelKey = engine::Key::E;
    engine::Key ResumePostOverKey = engine::Key::S;

    bool IsComboKeyValid() const;

    ENGINE_CLASS(GameplayManagerEditorTestBridge, engine::Component)
};

}  // namespace vantric
