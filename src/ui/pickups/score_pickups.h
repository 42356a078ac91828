#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"

namespace vantric {

class FloatingText;

/// Marks a level object as worth points to a score pickup controller.
class PickupScoreComponent : public engine::Component {
public:
    int ScoreAmount = 10;

    ENGINE_CLASS(PickupScoreComponent, engine::Component)
};

/// Turns touched score pickups into texts that fly to the score display. The score rises as each text arrives, so
/// that the number on the screen keeps step with them.
class PickupScoreController : public engine::Component {
public:
    static constexpr std::string_view ScoreFloatingTextRoot = "ScoreFloatingTextRoot";

    /// Where the texts live: a root on the screen.
    engine::Ref<engine::RectTransform> PickupTweenTargetTransform;
    /// Left empty, the floating texts' default template.
    engine::Ref<engine::SceneObject> PickupPrefab;
    /// Seconds over which a stream of one-point texts is spread.
    float SpawnTime = 0.5f;
    /// One empty text a point, rather than one text that shows the amount.
    bool UseSingleScorePickup = true;
    /// Starts where the camera sees the touched pickup.
    bool UseCollisionScreenPoint = false;
    /// Otherwise the texts start here.
    engine::Ref<engine::Transform> SpawnReferenceTransform;
    bool UseOnTriggerEnter = false;
    /// The reference's position is a point of the screen already, not of the world.
    bool IsSpawnReferenceTransformScreenPoint = false;
    engine::Vector3 FloatingTextStartOffset;
    engine::Vector3 FloatingTextEndOffset;

    /// Does nothing unless the collider or one above it is a score pickup. The pickup stays.
    void ProcessCollider(engine::Collider& other);
    engine::Routine PickupCRT(engine::Vector3 screenPos, int amount);
    void OnCompletedAddSingleScore(engine::Ref<FloatingText> text);

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    engine::Ref<FloatingText> SpawnText(engine::Vector3 screenPos, std::string_view text) const;
    engine::Vector3 StartPoint(const engine::Collider& other) const;

    ENGINE_CLASS(PickupScoreController, engine::Component)
};

}  // namespace vantric
