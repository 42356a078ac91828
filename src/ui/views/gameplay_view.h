#pragma once

#include "core/flow/state.h"

namespace vantric {

/// Objects that belong to some of the game's states.
struct UIObjectPerStateData {
    std::vector<engine::Ref<State>> StateList;
    std::vector<engine::Ref<engine::SceneObject>> GoList;

    ENGINE_STRUCT(UIObjectPerStateData)
};

/// Shows objects when the game enters their states, and hides them when it leaves those.
class GameplayView : public engine::Component {
public:
    std::vector<UIObjectPerStateData> UIObjectsPerStateList;

    /// Without an old state, every object is set; else only those whose states the game enters or leaves.
    void OnGameStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(GameplayView, engine::Component)
};

}  // namespace vantric
