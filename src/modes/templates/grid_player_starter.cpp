/*
 * Puts the player on the first tile whose type is StartTypeID, sets it up with that tile's
 * coordinate and only then lets it move. Without such a tile it logs an error and leaves the
 * player as it was.
 */
#include "modes/templates/grid_player_starter.h"

namespace vantric {

ENGINE_DESCRIBE(GridPlayerStarter, Player, StartTypeID, Setup, Stop, Unsetup)

void GridPlayerStarter::Setup() {
    const auto level = engine::FindFirst<GenericGridLevelController>();
    const auto starts = level->FindAllTilesOfType(StartTypeID);
    if (starts.empty()) {
        return engine::Log::Error("The level has no element of type " + engine::Quoted(StartTypeID) + ".", this);
    }
    const auto start = starts.front();
    // Copied in local space, so player and tile coincide only when their parents share one frame.
    Player->GetTransform().SetLocalPosition(start->MyTransform->LocalPosition());
    Player->Setup(start->ElementCordinate);
    Player->SetCanMove(true);
}

void GridPlayerStarter::Stop() {
    Player->SetCanMove(false);
}

void GridPlayerStarter::Unsetup(bool) {
    Player->SetCanMove(false);
    Player->Unsetup();
}

}  // namespace vantric
