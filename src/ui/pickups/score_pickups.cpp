/*
 * Turns a touched score pickup into texts that travel to the score display, and adds points only
 * when a text completes. A collider arrives through ProcessCollider, called directly or from the
 * trigger callback. From it come a start point on the screen and an amount, which a routine turns
 * into texts with completion listeners. The score therefore trails the touch by the flight time of
 * the texts.
 */
#include "ui/pickups/score_pickups.h"

#include "core/progression/score_manager.h"
#include "core/sequence/transform_cache.h"
#include "core/services/camera_manager.h"
#include "engine/physics/collider.h"
#include "ui/floatingtext/floating_text.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(PickupScoreComponent, ScoreAmount)
ENGINE_DESCRIBE(PickupScoreController, PickupTweenTargetTransform, PickupPrefab, SpawnTime, UseSingleScorePickup,
                UseCollisionScreenPoint, SpawnReferenceTransform, UseOnTriggerEnter,
                IsSpawnReferenceTransformScreenPoint, FloatingTextStartOffset, FloatingTextEndOffset, ProcessCollider)

namespace {

// The points go in first, so that the display, set next, already counts them.
void AddScoreAndShowIt(int amount) {
    const auto score = ScoreManager::Instance();
    score->AddToCurrentScore(amount);
    score->SetDiplayScoreToCurrentScore();
}

}  // namespace

void PickupScoreController::WhenTriggerEntered(engine::Collider& other) {
    if (UseOnTriggerEnter) ProcessCollider(other);
}

void PickupScoreController::ProcessCollider(engine::Collider& other) {
    const auto pickup = other.GetComponentInParent<PickupScoreComponent>();
    if (!pickup) return;
    // The routine gets the point and the amount by value and does not look at the pickup again, so
    // the pickup may go away while texts are still being spawned.
    StartRoutine("PickupCRT", PickupCRT(StartPoint(other), pickup->ScoreAmount));
}

Vector3 PickupScoreController::StartPoint(const engine::Collider& other) const {
    // The camera is looked up only by the branches that project a world position; a reference that
    // is a screen point already needs none. The reference must be set unless
    // UseCollisionScreenPoint is on, as it is read without a check.
    const auto camera = [] { return CameraManager::Instance()->Camera; };
    if (UseCollisionScreenPoint) return camera()->WorldToScreenPoint(other.GetTransform().Position());
    const Vector3 reference = SpawnReferenceTransform->Position();
    return IsSpawnReferenceTransformScreenPoint ? reference : camera()->WorldToScreenPoint(reference);
}

engine::Routine PickupScoreController::PickupCRT(Vector3 screenPos, int amount) {
    if (!UseSingleScorePickup) {
        // The amount is captured by value because the routine returns at once, and its own copy
        // may be gone when the text completes.
        SpawnText(screenPos, std::to_string(amount))->OnCompleted.AddListener(this, [amount] {
            AddScoreAndShowIt(amount);
        });
        co_return;
    }
    // With the defaults, 0.5 seconds over 10 points spawns a text each 0.05 seconds. For zero or
    // less the division is skipped, and the loop below spawns nothing.
    const float interval = amount > 0 ? SpawnTime / static_cast<float>(amount) : 0;
    for (int i = 0; i < amount; ++i) {
        SpawnText(screenPos, {})->OnCompleted.AddListener(this, [] { AddScoreAndShowIt(1); });
        co_await engine::Seconds(interval);
    }
}

void PickupScoreController::OnCompletedAddSingleScore(engine::Ref<FloatingText> text) {
    text->OnCompletedSafe.RemoveListener(this, &PickupScoreController::OnCompletedAddSingleScore);
    AddScoreAndShowIt(1);
}

engine::Ref<FloatingText> PickupScoreController::SpawnText(Vector3 screenPos, std::string_view text) const {
    const auto end = TransformCacheController::Instance()->GetRectTransformForID(std::string(ScoreFloatingTextRoot));
    const auto spawned = FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText(
        text, PickupTweenTargetTransform, PickupPrefab, screenPos, FloatingTextStartOffset, FloatingTextEndOffset, end);
    return spawned->GetComponent<FloatingText>();
}

}  // namespace vantric
