/*
 * A building is swapped for its fractured model, whose parts are then blown apart from the point
 * of impact, with a camera shake sized to the building.
 */
#include "modes/vorplunch/vorplunch_building.h"

#include "modes/vorplunch/vorplunch_core.h"

namespace vantric {

namespace {

constexpr size_t MostPartsOfSmallBuilding = 40;
constexpr float BlastImpulse = 300;
constexpr float BlastRadius = 15;

}  // namespace

ENGINE_DESCRIBE(Vorplunch_Building, Building, BuildingFractured, DestroyVFX, Parts, DestroyBuilding)

void Vorplunch_Building::DestroyBuilding(engine::Vector3 where) {
    try {
        Building->SetActive(false);
        BuildingFractured->SetActive(true);
        DestroyVFX->Play();
        // Exactly 40 parts still count as small: 0.4 seconds of shaking, against 0.75 from 41
        // parts on.
        Vorplunch_Core::Instance()->CameraShake(Parts.size() > MostPartsOfSmallBuilding ? 0.75f : 0.4f, 0.1f);
        for (const auto part : Parts)
            part->AddExplosionForce(BlastImpulse, where, BlastRadius, 0, engine::ForceMode::Impulse);
    } catch (const engine::Error& error) {
        // A failed step skips the ones after it, but the error stops here, so Demolish still goes
        // on to disable the wall.
        engine::Log::Error(error.what(), this);
    }
}

void Vorplunch_Building::Demolish(engine::Collider& wall, engine::Vector3 where) {
    const auto building = wall.GetComponent<Vorplunch_Building>();
    if (!building) return engine::Log::Error("A \"Wall\" has no Vorplunch_Building.", &wall);
    building->DestroyBuilding(where);
    wall.SetEnabled(false);
}

}  // namespace vantric
