/*
 * Both physics callbacks end in Touch, which lists each racer once, so the length of
 * touchedPlayers tells the next racer's place.
 */
#include "publishing/china/platform_trigger.h"

#include "core/flow/level_manager.h"
#include "publishing/china/main_player_mark.h"

namespace vantric {

ENGINE_DESCRIBE(PlatformTrigger, isFirstPlatform, touchedPlayers)

void PlatformTrigger::WhenCollisionEntered(const engine::Collision& collision) {
    // The first level teaches the race; only its triggers count.
    if (isFirstPlatform || LevelManager::Instance()->CurrentLevelIndex() == 0) return;
    Touch(collision.OtherObject());
}

void PlatformTrigger::WhenTriggerEntered(engine::Collider& other) {
    if (isFirstPlatform) return;
    const auto body = other.AttachedBody();
    // The collider may belong to a child object, so the object that carries the body is preferred.
    Touch(body ? body->GetSceneObject() : other.GetSceneObject());
}

void PlatformTrigger::Touch(const engine::SceneObject& other) {
    const auto racer = other.GetComponent<PaunchRallyCharacterController>();
    if (!racer || std::ranges::find(touchedPlayers, racer) != touchedPlayers.end()) return;
    if (racer->GetComponent<MainPlayerMark>()) {
        // Told before the racer is added: with two racers listed, the player hears 3.
        PlayerTouchPlatform->Invoke(static_cast<int>(touchedPlayers.size()) + 1);
    }
    touchedPlayers.push_back(racer);
}

}  // namespace vantric
