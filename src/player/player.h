#pragma once

#include <string>

#include "engine/scene/world.h"

namespace player {

enum class ExitStatus { Success = 0, PlayFailed = 1, BadInput = 2 };

/// What the command line asks for.
struct PlayerOptions {
    engine::WorldOptions World;
    std::string Scene = "vorplunch";
    /// Empty plays in real time.
    std::string Script;
    bool IsHeadless = false;
};

/// Loads the scene, runs it until the script ends or something asks to quit, and quits in order.
ExitStatus Play(const PlayerOptions& options);

}  // namespace player
