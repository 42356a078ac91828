/*
 * Links single targets in a scene to entries of the generic colour theme, in both directions.
 * Refreshing looks up the ID in the installed theme and puts the value on the target; caching
 * reads the target and writes the entry, adding it when missing. The base class handles
 * subscription and lookup, the kind template moves the value, and the concrete classes know how to
 * reach their renderer, graphic or particle system.
 */
#include "effects/colour/color_data_assigners.h"

#include "effects/particles/particle_system_utility_hyp.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ColorDataAssignBaseMono, ID, sceneColorInfo, SetSceneColorInfo, RefreshColors)
ENGINE_DESCRIBE(ColorDataAssignColorBase, SetColor, GetColor)
ENGINE_DESCRIBE(ColorDataAssignGradientBase, SetGradient, GetGradient)
ENGINE_DESCRIBE(ColorDataAssignSpriteBase, GetSprite, SetSprite)
ENGINE_DESCRIBE(ColorDataAssignColorToSpriteRenderer, ENGINE_OWN(SpriteRenderer))
ENGINE_DESCRIBE(ColorDataAssignColorToUIGraphic, ENGINE_OWN(Graphic))
ENGINE_DESCRIBE(ColorDataAssignColorToUIEffect, ENGINE_OWN(BaseMeshEffect))
ENGINE_DESCRIBE(ColorDataAssignColorToParticleSystemStartColor, ENGINE_OWN(ParticleSystem))
ENGINE_DESCRIBE(ColorDataAssignGradientToLineRenderer, ENGINE_OWN(LineRenderer))
ENGINE_DESCRIBE(ColorDataAssignGradientToTrailRenderer, ENGINE_OWN(TrailRenderer))
ENGINE_DESCRIBE(ColorDataAssignSpriteToSpriteRenderer, ENGINE_OWN(SpriteRenderer))
ENGINE_DESCRIBE(ColorDataAssignSpriteToUIImage, ENGINE_OWN(Image))
ENGINE_DESCRIBE(ColorDataAssignStandardShaderAlbedoEmissive, Material)

void ColorDataAssignBaseMono::WhenEnabled() {
    const auto manager = ColorRuntimeManager::Instance();
    // An applier that is already set wins, and one found here is kept when the component is
    // enabled again. If there is none, refreshing finds no data and changes nothing.
    if (!sceneColorInfo && manager) sceneColorInfo = manager->SceneColorInfoBaseMono.As<SceneColorInfoGenericMono>();
    if (manager) manager->OnColorDataChanged.AddListener(this, &ColorDataAssignBaseMono::RefreshColors);
    // The event tells of later changes only, so an assigner enabled after the theme was installed
    // has to read it now. If the applier is not ready, the first refresh comes with the event.
    if (sceneColorInfo && sceneColorInfo->IsReady()) RefreshColors();
}

void ColorDataAssignBaseMono::WhenDisabled() {
    // During shutdown the manager is not looked up and the subscription is left as it is.
    if (_isQuitting) return;
    if (const auto manager = ColorRuntimeManager::Instance()) {
        manager->OnColorDataChanged.RemoveListener(this, &ColorDataAssignBaseMono::RefreshColors);
    }
}

ColorDataGenericSerializable* ColorDataAssignBaseMono::InstalledData() const {
    return sceneColorInfo ? sceneColorInfo->InstalledData() : nullptr;
}

engine::Gradient ColorDataAssignGradientBase::Take() {
    return GradientUtilityHyp::Clone(GetGradient());
}

void ColorDataAssignSpriteBase::WhenCachedOver(std::vector<std::shared_ptr<CDSpriteID>>& list,
                                               const engine::Ref<engine::Sprite>& value) {
    // The entry found through the table already has the sprite. The first entry with this ID in
    // the list gets it as well, since that can be another object when the list holds duplicates.
    // Null entries are passed over.
    const auto first = std::ranges::find_if(list, [this](const auto& entry) { return entry && entry->ID == ID; });
    if (first != list.end()) (*first)->Sprite = value;
}

void ColorDataAssignColorToParticleSystemStartColor::SetColor(engine::Color c) {
    ParticleSystemUtilityHyp::SetStartColor(*ParticleSystem, c);
}

engine::Color ColorDataAssignColorToParticleSystemStartColor::GetColor() {
    return ParticleSystemUtilityHyp::GetStartColor(*ParticleSystem);
}

void ColorDataAssignStandardShaderAlbedoEmissive::WhenEnabled() {
    // This comes before the base call because the base may refresh at once, and refreshing needs
    // the material.
    if (!Material) {
        if (const auto renderer = GetComponent<engine::MeshRenderer>()) Material = renderer->SharedMaterial();
    }
    ColorDataAssignBaseMono::WhenEnabled();
}

void ColorDataAssignStandardShaderAlbedoEmissive::RefreshColors() {
    ColorDataGenericSerializable* data = InstalledData();
    if (!data) return;
    // The record applies itself to the material as a whole, so there is no single value for the
    // kind template to put.
    if (const auto entry = data->Find<CDSSAEID>(ID)) entry->CDSSData.ApplyToMaterial(*Material);
}

void ColorDataAssignStandardShaderAlbedoEmissive::Cache(ColorDataGenericSerializable& cdgs) {
    // A fresh record is filled from the material and then replaces the entry's old one entirely,
    // whether the entry was found or just added.
    ColorDataStandardShaderAlbedoEmissive record;
    record.CacheFromMaterial(*Material);
    EntryIn<CDSSAEID>(cdgs).first->CDSSData = record;
}

}  // namespace vantric
