/*
 * Switches objects on and off as the game's state changes. It subscribes first, then applies the
 * current state itself with a null old state, so the objects are set without waiting for a change.
 */
#include "ui/views/gameplay_view.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(UIObjectPerStateData, StateList, GoList)
ENGINE_DESCRIBE(GameplayView, UIObjectsPerStateList, OnGameStateChanged)

void GameplayView::OnGameStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState) {
    for (const UIObjectPerStateData& entry : UIObjectsPerStateList) {
        const auto lists = [&](auto state) { return std::ranges::count(entry.StateList, state) > 0; };
        // Moving between two listed states, or two unlisted ones, leaves the entry's objects
        // untouched.
        if (oldState && lists(oldState) == lists(newState)) continue;
        for (const auto object : entry.GoList) object->SetActive(lists(newState));
    }
}

void GameplayView::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStateChanged.AddListener(this, &GameplayView::OnGameStateChanged);
    OnGameStateChanged(nullptr, GameLogic::Instance()->CurrentState);
}

}  // namespace vantric
