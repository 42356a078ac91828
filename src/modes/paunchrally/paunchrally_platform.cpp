/*
 * Runs the course's platforms: pickups that refill their own slots, and bridges whose walls cost
 * fat to pass. On creation a platform readies its spawner, fills every spawn point, and then gives
 * each bridge its index as team, which builds the walls. A wall compares the racer's fat with its
 * price on contact, then either breaks after the punch or throws the racer back. Broken walls and
 * eaten pickups leave empty references in their lists, which the searches skip.
 */
#include "modes/paunchrally/paunchrally_platform.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_pickups.h"

namespace vantric {

using engine::Vector3;

namespace {

/// Seconds of game time between a punch and the wall's breaking.
constexpr float PunchSeconds = 0.4f;
constexpr float PunchThroughImpulse = 5;
constexpr float BounceImpulse = 5;
constexpr float BounceStun = 0.5f;

}  // namespace

ENGINE_DESCRIBE(PaunchRallyWall, RequiredFat, ExplosionEffect, TeamMaterials, PitchRange, PitchRangeCount, SfxSource,
                ClipBreak, ClipFail, Team, WallInRow, Setup, Break, IsDone, BreakPitch)
ENGINE_DESCRIBE(PaunchRallyBridge, Start, End, WallPrefab, WallCount, TeamObjects, Walls, RestrictedToTeam, SetTeam,
                FirstObstacle)
ENGINE_DESCRIBE(PaunchRallyPlatform, Bridges, Spawner, Bounds, GetPickup)

void PaunchRallyWall::Setup(int wallInRow, int team) {
    // A team without a material makes the lookup throw, so TeamMaterials needs an entry for each
    // bridge's team.
    WallInRow = wallInRow;
    Team = team;
    for (const auto& piece : ExplosionEffect->BodyObjects) {
        piece->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(TeamMaterials.at(team));
    }
}

void PaunchRallyWall::Break(Vector3 position) {
    // The pieces must stop being kinematic before the hit, since a kinematic body doesn't answer
    // to forces.
    for (const auto& piece : ExplosionEffect->BodyObjects) {
        if (const auto body = piece->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    }
    // Removes the wall component alone, not its scene object, so the pieces remain to fly. The
    // bridge's reference to the wall then turns empty, which moves FirstObstacle on to the next
    // wall.
    engine::Destroy(this);
    ExplosionEffect->Hit(position);
}

float PaunchRallyWall::BreakPitch() const {
    // One wall in the range leaves nothing to run through.
    const float steps = static_cast<float>(PitchRangeCount - 1);
    // With a count of 5, walls 0 to 4 run through the range; wall 2 gives 2/4 and so the middle
    // pitch.
    const float t = steps > 0 ? static_cast<float>(WallInRow) / steps : 0;
    return engine::Lerp(PitchRange.x, PitchRange.y, t);
}

void PaunchRallyWall::WhenCollisionEntered(const engine::Collision& collision) {
    // A wall already punched ignores further touches until it breaks; otherwise each would cost
    // fat again and queue another break.
    if (_isDone || !collision.OtherBody) return;
    const auto racer = collision.OtherBody->GetComponent<PaunchRallyCharacterController>();
    if (!racer) return;
    // Judged before the fat is taken below, so a racer with exactly the required amount breaks
    // through.
    if (racer->CurrentFatAmount() >= RequiredFat) {
        racer->ViewController->Punch();
        _isDone = true;
        // Copied out because the callback runs long after this collision, passed by reference, has
        // been handled.
        const Vector3 contact = collision.Point;
        const Vector3 normal = collision.Normal;
        const auto breakLater = [this, racer, contact, normal] { BreakAfterPunch(racer, contact, normal); };
        engine::Tweens::MakeSequence(this).AppendInterval(PunchSeconds).AppendCallback({this, breakLater});
    } else {
        racer->Knockback(collision.Normal * -BounceImpulse, BounceStun);
        if (Team == 0) PlaySound(ClipFail, 1);
    }
    // Charged on both branches: bouncing off costs as much as breaking through.
    racer->ChangeFat(-RequiredFat);
}

void PaunchRallyWall::BreakAfterPunch(engine::Ref<PaunchRallyCharacterController> puncher, Vector3 contact,
                                      Vector3 normal) {
    // A puncher that fell meanwhile leaves only the place where it struck.
    if (!puncher) {
        Break(contact);
    } else {
        // The pieces fly from where the racer stands now, since it may have moved during the
        // punch. It is then pushed along the contact normal, the opposite way to a bounce.
        Break(puncher->MyRigidbody->Position());
        puncher->Knockback(normal * PunchThroughImpulse, 0);
    }
    if (Team == 0) PlaySound(ClipBreak, BreakPitch());
}

void PaunchRallyWall::PlaySound(engine::Ref<engine::AudioClip> clip, float pitch) const {
    SfxSource->Stop();
    SfxSource->SetPitch(pitch);
    SfxSource->SetClip(clip);
    SfxSource->Play();
}

void PaunchRallyBridge::SetTeam(int teamIndex) {
    _restrictedToTeam = teamIndex;
    for (int i = 0; i < std::ssize(TeamObjects); ++i) TeamObjects[i]->SetActive(i == teamIndex);
    const Vector3 from = Start->Position();
    const Vector3 to = End->Position();
    for (int i = 0; i < WallCount; ++i) {
        // Leaves a gap at both ends: three walls stand at 1/4, 1/2 and 3/4 of the way. Calling
        // this again would add a second row.
        const float t = engine::Clamp01(static_cast<float>(i + 1) / static_cast<float>(WallCount + 1));
        Walls.push_back(
            engine::Instantiate(WallPrefab, from + (to - from) * t, GetTransform().Rotation(), GetTransform()));
    }
    for (int i = 0; i < std::ssize(Walls); ++i) Walls[i]->Setup(i, teamIndex);
}

engine::Ref<PaunchRallyWall> PaunchRallyBridge::FirstObstacle() const {
    for (const auto& wall : Walls) {
        if (wall) return wall;
    }
    return nullptr;
}

engine::Ref<PaunchRallyFatPickup> PaunchRallyPlatform::GetPickup(
    engine::Ref<PaunchRallyCharacterController> movement) const {
    const int count = static_cast<int>(_pickupInstances.size());
    if (count == 0) return nullptr;
    // Starts at a random slot and wraps round, so each slot is looked at once: with 5 slots and
    // start 3, the order is 3, 4, 0, 1, 2. A pickup already flying to a racer still counts until
    // it is destroyed, while one open to anyone, with a team below 0, doesn't match.
    const int start = engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const auto& pickup = _pickupInstances[(start + step) % count];
        if (pickup && pickup->Team == movement->Team) return pickup;
    }
    return nullptr;
}

void PaunchRallyPlatform::WhenCreated() {
    if (const auto renderer = GetComponentInChildren<engine::MeshRenderer>()) _bounds = renderer->WorldBounds();
    // Must come before the first fill, or the pickups would get no team dealt to them.
    Spawner->Initialize(static_cast<int>(Bridges.size()));
    for (int i = 0; i < Spawner->SpawnPointCount(); ++i) {
        _pickupInstances.emplace_back();
        Fill(i);
    }
    for (int team = 0; team < std::ssize(Bridges); ++team) Bridges[team]->SetTeam(team);
}

void PaunchRallyPlatform::Fill(int index) {
    const auto pickup = Spawner->FillSpawnPoint(index);
    _pickupInstances[index] = pickup;
    // The routine runs on the platform, so it outlasts the eaten pickup. Keeping the index puts
    // the replacement in the same slot, and each replacement is subscribed anew.
    pickup->OnCollected.Add({this, [this, index] { StartRoutine(ReplaceCRT(index)); }});
}

engine::Routine PaunchRallyPlatform::ReplaceCRT(int index) {
    co_await engine::Seconds(RespawnTime);
    Fill(index);
}

}  // namespace vantric
