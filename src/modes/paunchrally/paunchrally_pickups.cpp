/*
 * Lets fat be claimed, pulled to a racer and eaten, and decides which team each new piece belongs
 * to. A touch by a fitting racer sets the target, the frame update then flies the pickup there,
 * and arrival feeds the racer and destroys the pickup. Spawners deal teams from a shuffled list
 * that Initialize must fill first; before that, pickups keep their template's team. Where the
 * points lie is left to the derived spawners.
 */
#include "modes/paunchrally/paunchrally_pickups.h"

#include "core/util/list_utility_hyp.h"
#include "engine/device/haptics.h"
#include "publishing/china/game_data_manager.h"
#include "publishing/china/main_player_mark.h"

namespace vantric {

using engine::Vector3;

namespace {

/// Closer than this, a flying pickup is eaten.
constexpr float EatDistance = 0.1f;

}  // namespace

ENGINE_DESCRIBE(PaunchRallyFatPickup, FatGainAmount, ObjectPerTeam, Team, MoveSpeed, PickupTarget)
ENGINE_DESCRIBE(PaunchRallySpawner, PickupPrefab, SpecialPickupPrefab, SpecialPickupChance, SpawnPointCount, Initialize,
                FillSpawnPoint, SpawnPointPosition)
ENGINE_DESCRIBE(PaunchRallyGridSpawner, PerWidth, PerHeight, SpawnArea)
ENGINE_DESCRIBE(PaunchRallyPointSpawner, SpawnPoints)
ENGINE_DESCRIBE(PaunchRallyPickupSoundEffect, Instance, PitchRange, Source, Play)

void PaunchRallyFatPickup::BeforeFirstFrame() {
    // Read at the first frame because FillSpawnPoint sets Team only after instantiating. A team
    // without an entry, such as −1, hides all the objects.
    for (int i = 0; i < std::ssize(ObjectPerTeam); ++i) ObjectPerTeam[i]->SetActive(i == Team);
}

void PaunchRallyFatPickup::EachFrame() {
    if (!_pickupTarget) return;
    const Vector3 target = _pickupTarget->MyRigidbody->Position();
    auto& transform = GetTransform();
    transform.SetPosition(engine::MoveTowards(transform.Position(), target, MoveSpeed * engine::Time::Delta()));
    if ((transform.Position() - target).Length() < EatDistance) Collect();
}

void PaunchRallyFatPickup::WhenTriggerEntered(engine::Collider& other) {
    // The first claim holds, so a second racer or collider touching the pickup in flight can't
    // redirect it or report it again.
    if (_pickupTarget) return;
    const auto body = other.AttachedBody();
    const auto racer = body ? body->GetComponent<PaunchRallyCharacterController>() : nullptr;
    if (!racer || (Team >= 0 && Team != racer->Team)) return;
    _pickupTarget = racer;
    // Told at the claim, not on arrival, so whoever listens counts from the touch.
    OnCollected.Invoke();
    if (GameDataManager::MobileShake() && racer->GetComponent<MainPlayerMark>()) engine::Haptics::Vibrate();
}

void PaunchRallyFatPickup::Collect() {
    const auto racer = _pickupTarget;
    // Fed first, so that the sound's pitch follows the new amount.
    racer->ChangeFat(FatGainAmount);
    if (racer->Team == 0) {
        if (const auto sound = PaunchRallyPickupSoundEffect::Instance()) sound->Play(racer->CurrentFatAmount());
    }
    engine::Destroy(GetSceneObject());
    _pickupTarget = nullptr;
}

void PaunchRallySpawner::Initialize(int colorCount) {
    // A filled list marks the spawner as set up; starting over would break off the current run.
    if (_colorShuffle) return;
    _nextColorIndex = 0;
    _colorShuffle.emplace();
    ListUtilityHyp::FillWithIndices(*_colorShuffle, colorCount);
    ListUtilityHyp::Shuffle(*_colorShuffle);
}

engine::Ref<PaunchRallyFatPickup> PaunchRallySpawner::FillSpawnPoint(int index) {
    const Vector3 at = SpawnPointPosition(index);
    const bool isSpecial = engine::Random::Range(0.0f, 1.0f) <= SpecialPickupChance;
    const auto turn = engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, 360.0f), Vector3::Up);
    const auto pickup = engine::Instantiate(isSpecial ? SpecialPickupPrefab : PickupPrefab, at, turn, GetTransform());
    // Drawn for special pickups too, which use up the turn: with the order 2, 0, 1 and a special
    // one placed second, team 0 gets nothing in that run.
    const int team = NextTeam();
    // Without teams to share out, a pickup keeps the team of its template.
    if (!isSpecial && team >= 0) pickup->Team = team;
    return pickup;
}

int PaunchRallySpawner::NextTeam() {
    if (!_colorShuffle || _colorShuffle->empty()) return -1;
    const int team = (*_colorShuffle)[_nextColorIndex];
    // The next run is shuffled as soon as this one ends, so the last team of one run may also be
    // the first of the next.
    if (++_nextColorIndex >= std::ssize(*_colorShuffle)) {
        ListUtilityHyp::Shuffle(*_colorShuffle);
        _nextColorIndex = 0;
    }
    return team;
}

Vector3 PaunchRallyGridSpawner::SpawnPointPosition(int index) const {
    // A zero width has no points to ask for.
    const int column = PerWidth > 0 ? index % PerWidth : 0;
    const int row = PerWidth > 0 ? index / PerWidth : 0;
    // Dividing by the count plus one keeps points off the edges. In a 10 by 10 grid over 0 to 10,
    // index 23 is column 3, row 2: x is 10 · 4/11, about 3.6, and z is 10 · 3/11, about 2.7.
    const float x = engine::Lerp(SpawnArea.Min().x, SpawnArea.Max().x,
                                 static_cast<float>(column + 1) / static_cast<float>(PerWidth + 1));
    const float z = engine::Lerp(SpawnArea.Min().y, SpawnArea.Max().y,
                                 static_cast<float>(row + 1) / static_cast<float>(PerHeight + 1));
    return GetTransform().Position() + Vector3{x, 0, z};
}

void PaunchRallyPickupSoundEffect::Play(float fatValue) {
    Source->Stop();
    Source->SetPitch(engine::Lerp(PitchRange.x, PitchRange.y, fatValue));
    Source->Play();
}

}  // namespace vantric
