#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"
#include "engine/render/guides.h"
#include "modes/shardvolley/shardvolley_glass.h"
#include "modes/shardvolley/shardvolley_level_data.h"

namespace vantric {

/// Lays the level's glasses out in rings on the turntable, and wins the level once none is left in the check volume.
class ShardVolleyGlassManager : public SingletonMono<ShardVolleyGlassManager, GameplayBehaviourBase>,
                                public engine::GuideSource {
public:
    /// The fixed physics step at normal speed, in seconds.
    static constexpr float FixedStepAtNormalSpeed = 0.02f;

    engine::Ref<engine::SceneObject> GlassTemplate;
    /// The turntable's centre, and the parent of the glasses.
    engine::Ref<engine::Transform> RingCenterTransform;
    /// World position of the volume's centre.
    engine::Vector3 CheckVolumePosition{0, 5, 0};
    /// Half extents. For the cylinder, x is the radius and y the half height.
    engine::Vector3 CheckVolumeHalfSize{2.5f, 5, 2.5f};
    bool UseCylinderCheckVolume = true;
    /// For the editor preview; the game does not read it.
    engine::Ref<LevelDataSO_ShardVolley> PreviewLevelData;
    std::vector<GlassSpawnData> PreviewGlassSpawnDataList;
    bool UseSlowTime = true;
    /// Over 0..1 of the slow-down.
    engine::Curve TimeScaleSlowCurve;
    float TimeScaleSlowEndTime = 0.1f;
    /// Real seconds.
    float TimeScaleSlowDuration = 0.25f;
    /// Share of the glasses whose faces watch the camera while they fly.
    float ChanceToWatchInCamera = 0.1f;
    /// Seconds.
    float DelayBetweenChecks = 0.1f;
    float CurrentDelayBetweenChecks = 0;
    bool IsCheckingWin = false;
    /// The level's glasses still in play.
    std::vector<engine::Ref<ShardVolleyGlass>> GlassInstances;
    /// How many glasses left the volume since the last check.
    SafeEvent<int> OnGlassCountInsideChanged;
    /// Glasses inside at the last check.
    int DebugCountInside = 0;

    void Setup() override;
    void Stop() override { IsCheckingWin = false; }
    void Pause() override { IsCheckingWin = false; }
    void Resume() override { IsCheckingWin = true; }
    void Unsetup(bool isQuittingGameplay) override;

    bool IsPositionInCheckVolume(engine::Vector3 position) const;
    void OnGlassDestroy(engine::Ref<ShardVolleyGlass> glass);

private:
    void EachFrame() override;
    void DrawGuides(bool isSelected) override;

    void SpawnRing(const GlassSpawnData& ring);
    void MarkFacesToWatchCamera();
    void CheckWin();
    engine::Routine SlowCRT();

    ENGINE_CLASS(ShardVolleyGlassManager, GameplayBehaviourBase)
};

}  // namespace vantric
