/*
 * Lays out the glasses at set-up, then polls at intervals whether one is still inside the check
 * volume, and reports the win when none is. Setup fills GlassInstances ring by ring before some
 * faces are marked, and EachFrame then leads to CheckWin while IsCheckingWin is set. A win can
 * start SlowCRT, whose time scale lasts until the next Setup resets it. Setup appends to the list
 * without emptying it, so Unsetup has to run between two levels.
 */
#include "modes/shardvolley/shardvolley_glass_manager.h"

#include <cmath>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/services/pool.h"
#include "core/util/list_utility_hyp.h"
#include "geometry/curves/gizmo_utility_hyp.h"
#include "modes/shardvolley/shardvolley_face_controller.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(ShardVolleyGlassManager, Instance, GlassTemplate, RingCenterTransform, CheckVolumePosition,
                CheckVolumeHalfSize, UseCylinderCheckVolume, PreviewLevelData, PreviewGlassSpawnDataList, UseSlowTime,
                TimeScaleSlowCurve, TimeScaleSlowEndTime, TimeScaleSlowDuration, ChanceToWatchInCamera,
                DelayBetweenChecks, CurrentDelayBetweenChecks, IsCheckingWin, GlassInstances, DebugCountInside,
                IsPositionInCheckVolume, OnGlassDestroy)

namespace {

constexpr std::string_view SlowRoutineName = "SlowCRT";

/// Where the j-th glass of a ring stands, relative to the turntable's centre.
Vector3 RingOffset(const GlassSpawnData& ring, int j) {
    // With 4 glasses and an offset of 45, glass 1 stands at 90 * 1 + 45 = 135 degrees. Both
    // callers loop up to GlassCount, so an empty ring never reaches the division.
    const float degrees = 360.0f / static_cast<float>(ring.GlassCount) * static_cast<float>(j) + ring.AngleOffset;
    const float radians = degrees * engine::DegreesToRadians;
    return Vector3::Up * ring.Height + Vector3{ring.Radius * std::cos(radians), 0, ring.Radius * std::sin(radians)};
}

// Scales the physics step along with time, so that slow motion keeps the same number of steps per
// real second: at scale 0.1 the step is 0.002.
void SetTimeScale(float scale) {
    engine::Time::SetScale(scale);
    engine::Time::SetStep(scale * ShardVolleyGlassManager::FixedStepAtNormalSpeed);
}

}  // namespace

void ShardVolleyGlassManager::Setup() {
    // A win just before may still be slowing time down.
    StopRoutine(SlowRoutineName);
    // Follows the stop above, as a running slow-down would overwrite the scale in the next frame.
    SetTimeScale(1);
    // From zero, the first check cannot see a drop, so new glasses are not reported as having
    // left.
    DebugCountInside = 0;
    const auto level = LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_ShardVolley>();
    for (const GlassSpawnData& ring : level->GlassSpawnDataList) SpawnRing(ring);
    MarkFacesToWatchCamera();
    IsCheckingWin = true;
}

void ShardVolleyGlassManager::SpawnRing(const GlassSpawnData& ring) {
    const auto pool = Pool::Instance();
    for (int j = 0; j < ring.GlassCount; ++j) {
        const Vector3 position = RingCenterTransform->Position() + RingOffset(ring, j);
        const auto glass = pool->Spawn(GlassTemplate->GetTransform(), position, engine::Quaternion::Identity,
                                       RingCenterTransform, true);
        GlassInstances.push_back(glass->GetComponent<ShardVolleyGlass>());
    }
}

void ShardVolleyGlassManager::MarkFacesToWatchCamera() {
    const int glassCount = static_cast<int>(GlassInstances.size());
    // Rounds up, so a small share still marks one glass: 0.1 of 24 is 2.4, which gives 3. The cap
    // keeps a share above 1 from drawing more glasses than there are.
    const int watching =
        std::min(engine::CeilToInt(ChanceToWatchInCamera * static_cast<float>(glassCount)), glassCount);
    std::vector<int> unmarked;
    ListUtilityHyp::FillWithIndices(unmarked, glassCount);
    for (int i = 0; i < watching; ++i) {
        const int glass = ListUtilityHyp::RemoveAtRandomIndexAndReturn(unmarked);
        GlassInstances[glass]->RotateScript->IsChanceRollToWatchInCamera = true;
    }
}

void ShardVolleyGlassManager::EachFrame() {
    if (!IsCheckingWin) return;
    // The timer is tested before this frame's time is added. With frames of 0.04 s and a delay of
    // 0.1, it reaches 0.12 in the third frame and the check runs in the fourth.
    if (CurrentDelayBetweenChecks > DelayBetweenChecks) {
        CurrentDelayBetweenChecks = 0;
        CheckWin();
    }
    CurrentDelayBetweenChecks += engine::Time::Delta();
}

bool ShardVolleyGlassManager::IsPositionInCheckVolume(Vector3 position) const {
    const Vector3 d = position - CheckVolumePosition;
    const Vector3 half = CheckVolumeHalfSize;
    // The borders count as outside, and half.z is not used here. With the default sizes, an offset
    // of 2 on both x and z gives 8 against 6.25: outside the cylinder, though inside the box
    // below.
    if (UseCylinderCheckVolume) return std::abs(d.y) < half.y && d.x * d.x + d.z * d.z < half.x * half.x;
    return std::abs(d.x) < half.x && std::abs(d.y) < half.y && std::abs(d.z) < half.z;
}

void ShardVolleyGlassManager::CheckWin() {
    const int previous = DebugCountInside;
    int count = 0;
    for (size_t i = 0; i < GlassInstances.size(); ++i) {
        ShardVolleyGlass& glass = *GlassInstances[i];
        // An inactive or disabled glass counts as out wherever its body is.
        const bool isInside = glass.IsActiveAndEnabled() && IsPositionInCheckVolume(glass.MyRigidbody->Position());
        if (isInside) ++count;
        glass.SetParent(isInside);
    }
    DebugCountInside = count;
    // Reports the net drop: from 12 to 9 sends 3. A glass that comes back sends nothing and
    // offsets one that left in the same interval. The last departure is reported before the win.
    if (previous - count > 0) OnGlassCountInsideChanged.Invoke(previous - count);
    if (count > 0) return;
    // Cleared first, so that the following frames do not win the level again.
    IsCheckingWin = false;
    if (UseSlowTime) StartRoutine(SlowRoutineName, SlowCRT());
    GameplayManager::Instance()->GameWon();
}

engine::Routine ShardVolleyGlassManager::SlowCRT() {
    float elapsed = 0;
    while (elapsed < TimeScaleSlowDuration) {
        // A curve value of 0 means normal speed and 1 the end speed: with an end of 0.1, a value
        // of 0.5 gives 0.55.
        SetTimeScale(
            engine::Lerp(1.0f, TimeScaleSlowEndTime, TimeScaleSlowCurve.Evaluate(elapsed / TimeScaleSlowDuration)));
        // Real time, because the length of the effect must not stretch with the time it slows.
        elapsed += engine::Time::RealDelta();
        co_await engine::NextFrame();
    }
    // The loop stops short of a full share, so the end speed is set here. A duration of zero comes
    // straight to this line.
    SetTimeScale(TimeScaleSlowEndTime);
}

void ShardVolleyGlassManager::OnGlassDestroy(engine::Ref<ShardVolleyGlass> glass) {
    // Taken off the list before it goes back to the pool, so later checks and Unsetup leave it
    // alone. DebugCountInside stays as it is, so a glass that was inside shows up as a drop at the
    // next check.
    std::erase(GlassInstances, glass);
    glass->CustomDestroy(true);
}

void ShardVolleyGlassManager::Unsetup(bool /*isQuittingGameplay*/) {
    IsCheckingWin = false;
    for (const auto& glass : GlassInstances) {
        if (glass) glass->CustomDestroy(false);
    }
    GlassInstances.clear();
}

void ShardVolleyGlassManager::DrawGuides(bool isSelected) {
    if (!isSelected) return;
    {
        const engine::GuideColor white(engine::Color::White.WithAlpha(0.5f));
        engine::Guides::Box(CheckVolumePosition, CheckVolumeHalfSize * 2);
    }
    if (!RingCenterTransform) return;
    constexpr float glassRadius = 0.25f;
    constexpr float glassHeight = 0.75f;
    for (const GlassSpawnData& ring : PreviewGlassSpawnDataList) {
        for (int j = 0; j < ring.GlassCount; ++j) {
            const Vector3 spawn = RingCenterTransform->Position() + RingOffset(ring, j);
            // The spawn point is the foot of the glass, so the cylinder's centre is raised by half
            // its height, 0.375.
            GizmoUtilityHyp::DrawCylinderY(spawn + Vector3::Up * (glassHeight / 2), glassRadius, glassHeight, 16);
        }
    }
}

}  // namespace vantric
