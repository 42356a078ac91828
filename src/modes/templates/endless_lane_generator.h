#pragma once

#include "engine/engine.h"

namespace vantric {

/// Keeps placing objects in random lanes ahead of a runner, from the finish line on.
/// Enable it once the level has been built.
class GenericStraightRunnerInfiniteLaneObjectGenerationController : public engine::Component {
    void WhenEnabled() override;
    void EachFrame() override;
    void DespawnBehind(float z);
    void GenerateUpTo(float z);
    /// Once for each enabling: settings that cannot generate anything stay so.
    void ReportFault(std::string_view message);

    /// The parent of the objects.
    engine::Ref<engine::Transform> _myTransform;
    /// The runner.
    engine::Ref<engine::Transform> _sourceTransform;
    float _forwardOffset = 50;
    float _offsetFromFinishLinePositionToFirstObject = 5;
    float _offsetBetweenObjects = 5;
    int _laneCount = 3;
    float _laneSpacing = 2;
    engine::Ref<engine::SceneObject> _objectTemplate;
    float _objectTemplateLength = 5;
    /// From the runner to where objects are destroyed.
    float _despawnInstancesZOffset = -10;
    /// How far the lanes have been filled.
    float _lastPickupZPosition = 100;
    std::vector<engine::Ref<engine::Transform>> _instanceList;
    bool _hasReportedFault = false;

    ENGINE_CLASS(GenericStraightRunnerInfiniteLaneObjectGenerationController, engine::Component)
};

}  // namespace vantric
