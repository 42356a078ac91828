#pragma once

#include "effects/physics/explosion_force_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "modes/paunchrally/paunchrally_character_controller.h"

namespace vantric {

class PaunchRallyFatPickup;
class PaunchRallySpawner;

/// A block across a bridge that a racer must punch through, which costs fat; a racer with too little bounces off.
class PaunchRallyWall : public engine::Component {
public:
    /// The fat that breaks the wall, and that every touch of it costs.
    float RequiredFat = 0.3f;
    /// Holds the pieces, and the colliders that go when they fly.
    engine::Ref<ExplosionForceEffect> ExplosionEffect;
    /// Entry t colours a wall of team t.
    std::vector<engine::Ref<engine::Material>> TeamMaterials;
    /// The break sound's pitch, from the first wall of a row to the last.
    engine::Vector2 PitchRange{1, 1};
    /// The number of walls over which the pitch runs through its range.
    int PitchRangeCount = 5;
    engine::Ref<engine::AudioSource> SfxSource;
    engine::Ref<engine::AudioClip> ClipBreak;
    engine::Ref<engine::AudioClip> ClipFail;
    int Team = 0;
    /// The wall's place in its row, from the bridge's start.
    int WallInRow = 0;

    void Setup(int wallInRow, int team);
    /// The pieces fly off from the position, and the wall is a wall no more.
    void Break(engine::Vector3 position);
    bool IsDone() const { return _isDone; }
    /// The break sound's pitch for this wall.
    float BreakPitch() const;

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void BreakAfterPunch(engine::Ref<PaunchRallyCharacterController> puncher, engine::Vector3 contact,
                         engine::Vector3 normal);
    void PlaySound(engine::Ref<engine::AudioClip> clip, float pitch) const;

    bool _isDone = false;

    ENGINE_CLASS(PaunchRallyWall, engine::Component)
};

/// A narrow way from one platform to the next that only one team may walk, with a row of walls on it.
class PaunchRallyBridge : public engine::Component, public IPaunchRallyTeamFloor {
public:
    // The two ends. The walls stand evenly between them.
    engine::Ref<engine::Transform> Start;
    engine::Ref<engine::Transform> End;
    engine::Ref<PaunchRallyWall> WallPrefab;
    int WallCount = 1;
    /// Only the entry of the bridge's team shows.
    std::vector<engine::Ref<engine::SceneObject>> TeamObjects;
    /// From Start to End.
    std::vector<engine::Ref<PaunchRallyWall>> Walls;

    int RestrictedToTeam() const override { return _restrictedToTeam; }
    /// Once: gives the bridge its team and builds its walls.
    void SetTeam(int teamIndex);
    /// The first wall still standing; none once all are broken.
    engine::Ref<PaunchRallyWall> FirstObstacle() const;

private:
    int _restrictedToTeam = 0;

    ENGINE_CLASS(PaunchRallyBridge, engine::Component)
};

/// A platform of the course: one bridge per team towards the next, and fat pickups that come back two seconds
/// after each is taken.
class PaunchRallyPlatform : public engine::Component {
public:
    /// Seconds from a pickup's collection to its replacement.
    static constexpr float RespawnTime = 2;

    /// Entry t is team t's bridge; their number is the number of teams.
    std::vector<engine::Ref<PaunchRallyBridge>> Bridges;
    engine::Ref<PaunchRallySpawner> Spawner;

    engine::Bounds Bounds() const { return _bounds; }
    /// A pickup of the racer's team still on the platform, from a random place on; none if there is none.
    engine::Ref<PaunchRallyFatPickup> GetPickup(engine::Ref<PaunchRallyCharacterController> movement) const;

private:
    void WhenCreated() override;
    void Fill(int index);
    engine::Routine ReplaceCRT(int index);

    std::vector<engine::Ref<PaunchRallyFatPickup>> _pickupInstances;
    engine::Bounds _bounds;

    ENGINE_CLASS(PaunchRallyPlatform, engine::Component)
};

}  // namespace vantric
