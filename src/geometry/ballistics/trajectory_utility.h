#pragma once

#include "engine/engine.h"

namespace vantric {

/// Predicts the flight of a ball that bounces off tagged surfaces.
class TrajectoryUtility : public engine::Component {
public:
    /// One point for each step, without the start.
    static std::vector<engine::Vector3> GetTrajectoryPath(engine::Vector3 startPosition, engine::Vector3 direction,
                                                          float sphereRadius, float speed, float bounceFactor,
                                                          float deltaTime, int numberOfTimeSteps,
                                                          std::string_view objectToBounceOfTag,
                                                          engine::LayerMask layerMask);

    ENGINE_CLASS(TrajectoryUtility, engine::Component)
};

}  // namespace vantric
