#pragma once

#include "effects/colour/color_runtime_manager.h"
#include "effects/materials/trail_effects.h"
#include "engine/canvas/graphic.h"
#include "modes/shardvolley/shardvolley_color_data.h"

namespace vantric {

/// Puts a ShardVolley theme on the scene's materials, background, ball trail and interface, and reads it back.
class SceneColorInfoMono_ShardVolley : public SceneColorInfoBaseMono {
public:
    engine::Ref<engine::LineRenderer> BackgroundLineRenderer;
    /// On the ball template, so every ball fired afterwards has it.
    engine::Ref<SetTrailColor> BallTemplateTrailRenderer;
    // Shared materials.
    engine::Ref<engine::Material> BallMaterial;
    engine::Ref<engine::Material> CannonMaterial;
    engine::Ref<engine::Material> CannonTopMaterial;
    engine::Ref<engine::Material> FloorTrackMaterial;
    engine::Ref<engine::Material> GlassMaterial;
    engine::Ref<engine::Material> RingMaterial;
    std::vector<engine::Ref<engine::Graphic>> UIGraphicsList;

    /// Another mode's theme, or none, changes nothing.
    void SetCurrentColorDataToScene(engine::Ref<ColorDataBaseSO> cd, bool isFromDestroy) override;
    void CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) override;

    ENGINE_CLASS(SceneColorInfoMono_ShardVolley, SceneColorInfoBaseMono)
};

}  // namespace vantric
