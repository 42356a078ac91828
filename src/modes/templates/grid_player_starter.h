#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "modes/templates/grid_player_controller.h"

namespace vantric {

/// Starts the grid player on the level's start element and lets it move; listed after the grid's builder among the
/// gameplay components, so that the grid stands when it runs.
class GridPlayerStarter : public GameplayBehaviourBase {
public:
    engine::Ref<GenericGridPlayerController> Player;
    /// The type of the element on which the player starts; the first such in the grid counts.
    std::string StartTypeID = "Start";

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    ENGINE_CLASS(GridPlayerStarter, GameplayBehaviourBase)
};

}  // namespace vantric
