#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Keeps a band of randomly placed, turned and scaled objects ahead of a moving target along an axis.
class PositionBasedSpawnerBehaviour : public GameplayBehaviourBaseUpdateable {
public:
    /// Component weights of the axis along which distance is measured.
    engine::Vector3 TargetPositionAxisMultiplier{0, 0, 1};
    engine::Vector3 HorizontalVector{1, 0, 0};
    engine::Vector3 VerticalVector{0, 1, 0};
    /// Where the band starts.
    engine::Vector3 Offset{0, 20, 50};
    float InitialSpawnDistance = 50;
    float ForwardSpawnDistance = 50;
    /// The range of the step along the axis from one object to the next.
    engine::Vector2 AxisOffsetRange{5, 10};
    engine::Vector2 HorizontalRange{-15, 15};
    engine::Vector2 VerticalRange{-5, 5};
    engine::Vector3 ScaleRangeMin{1, 1, 1};
    engine::Vector3 ScaleRangeMax{1, 1, 1};
    /// Euler degrees.
    engine::Vector3 RotationRangeMin;
    engine::Vector3 RotationRangeMax;
    std::vector<engine::Ref<engine::SceneObject>> TemplateList;
    engine::Ref<engine::Transform> TargetTransform;
    /// How far along the axis the band reaches.
    float LastAxisPosition = 0;
    std::vector<engine::Ref<engine::SceneObject>> InstanceList;

    void Setup() override;
    void CustomUpdate() override;
    void Unsetup(bool isQuittingGameplay) override;
    /// Places one object. Answers whether the band grew, which a zero axis never lets it do.
    bool Spawn();

private:
    /// Spawns until the band reaches `distance`, or stops growing.
    void FillTo(float distance);

    ENGINE_CLASS(PositionBasedSpawnerBehaviour, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
