/*
 * Copies racers into a fixed set of rows when the game stops. Row i takes racer i, so the
 * provider's order is the order on screen.
 */
#include "ui/views/race_leaderboard.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(AbstractRaceLeaderboardDataProvider)
ENGINE_DESCRIBE(RaceLeaderboardElementUI, NameText, PlayerSelectionCanvas)
ENGINE_DESCRIBE(RaceLeaderboardManagerUI, DataProvider, RaceLeaderboardElementUIList, OnGameStop)

void RaceLeaderboardManagerUI::OnGameStop() {
    const auto entities = DataProvider->GetEntityIDList();
    // With five rows and four racers, no row is touched; with six racers, the sixth is left out.
    if (entities.size() < RaceLeaderboardElementUIList.size()) return;
    for (size_t i = 0; i < RaceLeaderboardElementUIList.size(); ++i) {
        const RaceLeaderboardElementUI& row = *RaceLeaderboardElementUIList[i];
        row.NameText->SetText(entities[i]->GetName());
        const bool isPlayer = entities[i]->IsPlayer();
        // The canvas is switched only when its state differs.
        if (row.PlayerSelectionCanvas->IsEnabled() != isPlayer) row.PlayerSelectionCanvas->SetEnabled(isPlayer);
    }
}

void RaceLeaderboardManagerUI::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStop.AddListener(this, &RaceLeaderboardManagerUI::OnGameStop);
}

}  // namespace vantric
