/*
 * Copies a ShardVolley theme onto the scene's renderers, materials and interface, and copies the
 * scene's present colours back into a theme. Both directions first cast the theme and return if it
 * is of another type. They cover the same targets, except that the trail takes its colour from the
 * ball and is not read back.
 */
#include "modes/shardvolley/scene_color_info_mono_shardvolley.h"

#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SceneColorInfoMono_ShardVolley, BackgroundLineRenderer, BallTemplateTrailRenderer, BallMaterial,
                CannonMaterial, CannonTopMaterial, FloorTrackMaterial, GlassMaterial, RingMaterial, UIGraphicsList)

void SceneColorInfoMono_ShardVolley::SetCurrentColorDataToScene(engine::Ref<ColorDataBaseSO> cd, bool isFromDestroy) {
    const auto theme = cd.As<ColorDataSO_ShardVolley>();
    if (!theme) return;
    const ColorData_ShardVolley& colors = theme->ColorData;
    // When called from a destroy, the line renderer is left alone. Otherwise it gets a clone, so
    // that the theme's own gradient is not handed to the scene.
    if (!isFromDestroy) BackgroundLineRenderer->ColorGradient = GradientUtilityHyp::Clone(colors.BackgroundGradient);
    for (const auto& graphic : UIGraphicsList) graphic->SetColor(colors.UIColor);
    colors.CDSS_Ball.ApplyToMaterial(*BallMaterial);
    colors.CDSS_Cannon.ApplyToMaterial(*CannonMaterial);
    colors.CDSS_Glass.ApplyToMaterial(*GlassMaterial);
    colors.CDSS_Ring.ApplyToMaterial(*RingMaterial);
    CannonTopMaterial->SetColor(colors.CannonTopUnlitColor);
    FloorTrackMaterial->SetColor(colors.FloorTrackColor);
    BallTemplateTrailRenderer->SetColorFade(colors.CDSS_Ball.DiffuseColor);
}

void SceneColorInfoMono_ShardVolley::CacheColorsToColorDataSO(engine::Ref<ColorDataBaseSO> cd) {
    const auto theme = cd.As<ColorDataSO_ShardVolley>();
    if (!theme) return;
    ColorData_ShardVolley colors;
    colors.BackgroundGradient = GradientUtilityHyp::Clone(BackgroundLineRenderer->ColorGradient);
    // The first graphic stands for them all, since applying a theme gives each the same colour.
    // With no graphics the theme gets white.
    colors.UIColor = UIGraphicsList.empty() ? engine::Color::White : UIGraphicsList.front()->Color();
    colors.CDSS_Ball.CacheFromMaterial(*BallMaterial);
    colors.CDSS_Cannon.CacheFromMaterial(*CannonMaterial);
    colors.CDSS_Glass.CacheFromMaterial(*GlassMaterial);
    colors.CDSS_Ring.CacheFromMaterial(*RingMaterial);
    colors.CannonTopUnlitColor = CannonTopMaterial->Color();
    colors.FloorTrackColor = FloorTrackMaterial->Color();
    theme->ColorData = colors;
}

}  // namespace vantric
