/*
 * Lays objects along an axis, each a random step beyond the last, until the band is far enough
 * ahead of the target. Set-up lays the first stretch, and each update extends it as the target
 * moves. LastAxisPosition links the two: Spawn advances it and FillTo compares it with the wanted
 * distance.
 */
#include "modes/templates/position_based_spawner_behaviour.h"

#include "core/util/list_utility_hyp.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

using engine::Random;
using engine::Vector3;

ENGINE_DESCRIBE(PositionBasedSpawnerBehaviour, TargetPositionAxisMultiplier, HorizontalVector, VerticalVector, Offset,
                InitialSpawnDistance, ForwardSpawnDistance, AxisOffsetRange, HorizontalRange, VerticalRange,
                ScaleRangeMin, ScaleRangeMax, RotationRangeMin, RotationRangeMax, TemplateList, TargetTransform,
                LastAxisPosition, InstanceList, Setup, CustomUpdate, Unsetup, Spawn)

namespace {

// Draws each component on its own, so a scale range can also stretch objects unevenly.
Vector3 RandomBetween(Vector3 low, Vector3 high) {
    const float x = Random::Range(low.x, high.x);
    const float y = Random::Range(low.y, high.y);
    const float z = Random::Range(low.z, high.z);
    return {x, y, z};
}

}  // namespace

void PositionBasedSpawnerBehaviour::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    LastAxisPosition = 0;
    if (InitialSpawnDistance > 0 && Spawn()) FillTo(InitialSpawnDistance);
}

void PositionBasedSpawnerBehaviour::CustomUpdate() {
    if (!TargetTransform) return;
    // Measured from the world's origin, while LastAxisPosition counts from Offset. By default a
    // target at z 30 asks for 80, which lies at world z 130.
    const float covered = engine::Scale(TargetTransform->Position(), TargetPositionAxisMultiplier).Length();
    FillTo(covered + ForwardSpawnDistance);
}

void PositionBasedSpawnerBehaviour::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    ListUtilityHyp::DestroyObjects(InstanceList);
}

bool PositionBasedSpawnerBehaviour::Spawn() {
    if (TemplateList.empty()) {
        engine::Log::Error("The spawner has no templates.", this);
        return false;
    }
    const Vector3 axis = TargetPositionAxisMultiplier;
    const Vector3 base = Offset + axis * LastAxisPosition;
    // Bounds of zero or less become 1, also in the field itself, so that the step moves forward:
    // {0, 10} turns into {1, 10}.
    if (AxisOffsetRange.x <= 0) AxisOffsetRange.x = 1;
    if (AxisOffsetRange.y <= 0) AxisOffsetRange.y = 1;
    const float step = VectorUtilityHyp::Random(AxisOffsetRange);
    const float across = VectorUtilityHyp::Random(HorizontalRange);
    const float up = VectorUtilityHyp::Random(VerticalRange);
    const Vector3 position = base + axis * step + HorizontalVector * across + VerticalVector * up;
    const Vector3 euler = RandomBetween(RotationRangeMin, RotationRangeMax);
    const auto original = ListUtilityHyp::GetAtRandomIndex(TemplateList);
    const auto spawned = engine::Instantiate(original, position, engine::Quaternion::Euler(euler), GetTransform());
    spawned->GetTransform().SetLocalScale(RandomBetween(ScaleRangeMin, ScaleRangeMax));
    InstanceList.push_back(spawned);
    const float before = LastAxisPosition;
    // Only the part along the axis counts. By default, steps of 7 and 6 take this from 0 to 7 to
    // 13, whatever the sideways and upward shifts.
    LastAxisPosition = engine::Scale(position - Offset, axis).Length();
    return LastAxisPosition > before;
}

void PositionBasedSpawnerBehaviour::FillTo(float distance) {
    // A false answer from Spawn must end the loop, or an empty template list or a zero axis would
    // keep it running forever.
    while (distance > LastAxisPosition) {
        if (!Spawn()) return;
    }
}

}  // namespace vantric
