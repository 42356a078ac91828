#pragma once

#include "modes/rotaboss/rotaboss_stat_entity_controller.h"

namespace vantric {

/// The entity's stat of that ID. An entity without it throws, and the engine logs the culprit at the hook.
inline std::shared_ptr<RotaBossStatEntityController::Stat> RequireStat(const RotaBossStatEntityController& entity,
                                                                       const std::string& id) {
    auto stat = entity.GetStatByID(id);
    if (!stat)
        throw engine::Error(engine::Shown(entity.GetSceneObject().Path(), engine::LongestPath) + " has no stat " + id);
    return stat;
}

}  // namespace vantric
