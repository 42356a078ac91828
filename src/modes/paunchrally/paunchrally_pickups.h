#pragma once

#include "core/services/singleton_mono.h"
#include "engine/audio/audio_source.h"
#include "modes/paunchrally/paunchrally_character_controller.h"

namespace vantric {

/// Fat to eat. A racer of its team that touches it claims it; it flies to the racer and is eaten on arrival.
class PaunchRallyFatPickup : public engine::Component {
public:
    /// Told when a racer claims it.
    engine::ListenerList<> OnCollected;
    float FatGainAmount = 0.1f;
    /// Only the entry of its team shows.
    std::vector<engine::Ref<engine::SceneObject>> ObjectPerTeam;
    /// Below 0, anyone may take it.
    int Team = 0;
    /// Units per second.
    float MoveSpeed = 5;

    engine::Ref<PaunchRallyCharacterController> PickupTarget() const { return _pickupTarget; }

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void Collect();

    engine::Ref<PaunchRallyCharacterController> _pickupTarget;

    ENGINE_CLASS(PaunchRallyFatPickup, engine::Component)
};

/// Places a platform's pickups, sharing the regular ones fairly among the teams: every run of as many placements as
/// there are teams gives each team at most one, in a new order each run.
class PaunchRallySpawner : public engine::Component {
public:
    engine::Ref<PaunchRallyFatPickup> PickupPrefab;
    /// Keeps its template's team.
    engine::Ref<PaunchRallyFatPickup> SpecialPickupPrefab;
    float SpecialPickupChance = 0.05f;

    virtual int SpawnPointCount() const = 0;
    /// Once; later calls change nothing.
    void Initialize(int colorCount);
    /// Places one pickup at the point and gives it.
    engine::Ref<PaunchRallyFatPickup> FillSpawnPoint(int index);
    virtual engine::Vector3 SpawnPointPosition(int index) const = 0;

private:
    int NextTeam();

    int _nextColorIndex = 0;
    std::optional<std::vector<int>> _colorShuffle;

    ENGINE_CLASS(PaunchRallySpawner, engine::Component)
};

/// Spawn points on a grid over an area of the ground. The area's y runs along the world's z.
class PaunchRallyGridSpawner : public PaunchRallySpawner {
public:
    int PerWidth = 10;
    int PerHeight = 10;
    engine::Rect SpawnArea{0, 0, 10, 10};

    int SpawnPointCount() const override { return PerWidth * PerHeight; }
    engine::Vector3 SpawnPointPosition(int index) const override;

    ENGINE_CLASS(PaunchRallyGridSpawner, PaunchRallySpawner)
};

/// Spawn points where the listed transforms stand.
class PaunchRallyPointSpawner : public PaunchRallySpawner {
public:
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;

    int SpawnPointCount() const override { return static_cast<int>(SpawnPoints.size()); }
    engine::Vector3 SpawnPointPosition(int index) const override { return SpawnPoints.at(index)->Position(); }

    ENGINE_CLASS(PaunchRallyPointSpawner, PaunchRallySpawner)
};

/// The player's eating sound, higher as the player grows.
class PaunchRallyPickupSoundEffect : public SingletonMono<PaunchRallyPickupSoundEffect> {
public:
    /// The pitch at fat 0 and at fat 1.
    engine::Vector2 PitchRange{0, 2};
    engine::Ref<engine::AudioSource> Source;

    void Play(float fatValue);

private:
    void WhenCreated() override { BecomeInstance(); }

    ENGINE_CLASS(PaunchRallyPickupSoundEffect, engine::Component)
};

}  // namespace vantric
