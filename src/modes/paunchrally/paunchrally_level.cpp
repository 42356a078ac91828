/*
 * Prepares a race level when it is created and passes on the news of who reached the goal.
 * WhenCreated subscribes to the goal, then installs the sky and the navigation data; from then on
 * a racer entering the goal's trigger reaches OnGameOver through GoalEnteredListener.
 */
#include "modes/paunchrally/paunchrally_level.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/render_settings.h"
#include "modes/paunchrally/paunchrally_character_controller.h"
#include "modes/paunchrally/paunchrally_platform.h"
#include "modes/templates/nav_mesh_surface.h"

namespace vantric {

ENGINE_DESCRIBE(PaunchRallyGoalPlatform)
ENGINE_DESCRIBE(PaunchRallyLevel, Goal, PlayerSpawnPoints, Platforms, SkyboxMaterial, GoalEnteredListener)

void PaunchRallyGoalPlatform::WhenTriggerEntered(engine::Collider& other) {
    // The collider may sit on a child, so the racer is looked up on the body it belongs to.
    const auto body = other.AttachedBody();
    if (!body) return;
    if (const auto racer = body->GetComponent<PaunchRallyCharacterController>()) OnGoalEntered.Invoke(racer);
}

void PaunchRallyLevel::GoalEnteredListener(engine::Ref<PaunchRallyCharacterController> character) {
    OnGameOver.Invoke(character);
}

void PaunchRallyLevel::WhenCreated() {
    Goal->OnGoalEntered.Add({this, &PaunchRallyLevel::GoalEnteredListener});
    ApplySky();
    InstallNavigation();
}

void PaunchRallyLevel::ApplySky() const {
    if (!SkyboxMaterial) return;
    const auto settings = engine::RenderSettings::Current();
    const auto take = [&](std::string_view name, engine::Color& colour) {
        // A property the material lacks leaves the scene's colour as it was.
        if (SkyboxMaterial->HasProperty(name)) colour = SkyboxMaterial->GetColor(name);
    };
    take("_SkyTop", settings->SkyTop);
    take("_SkyHorizon", settings->SkyHorizon);
    take("_SkyBottom", settings->SkyBottom);
}

void PaunchRallyLevel::InstallNavigation() {
    // Clears data left by an earlier level, so rivals don't plan paths over ground that is gone.
    engine::Navigation::RemoveAllData();
    const auto holder = GetComponent<NavMeshDataModel>();
    if (!engine::Navigation::AddData(holder->NavMeshData)) {
        engine::Log::Error("The race level's navigation data holds no walkable ground.", this);
    }
}

}  // namespace vantric
