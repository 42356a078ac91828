#pragma once

#include "modes/shardvolley/shardvolley_cannon_manager.h"
#include "modes/shardvolley/shardvolley_glass_manager.h"
#include "support/game_test.h"

namespace test {

/// The mode's gameplay components around a turntable at the origin, with the game's glass and ball. The cannon
/// fires only when told to, straight at the turntable from z = 8.
class ShardVolleyTest : public GameTest {
protected:
    /// `rings` is the JSON of the first level's glass records; a second level has one ring of four.
    void LoadRings(std::string_view rings, std::string_view managerFields = {}, int idealBallCount = 1);

    static vantric::ShardVolleyGlassManager& Glasses() { return *vantric::ShardVolleyGlassManager::Instance(); }
    static vantric::ShardVolleyCannonManager& Cannon() { return *vantric::ShardVolleyCannonManager::Instance(); }
    static vantric::ShardVolleyGlass& Glass(int index) { return *Glasses().GlassInstances.at(index); }
    /// Puts the glass far outside the check volume, where it floats.
    static void TakeOut(vantric::ShardVolleyGlass& glass);
};

}  // namespace test
