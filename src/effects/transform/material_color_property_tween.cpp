/*
 * Execute picks a material, from the field or from a slot of the renderer, may swap it for a
 * private copy, and starts a routine that blends its colour frame by frame. SetToStart and
 * SetToEnd write to that same picked material. The private copy goes onto the renderer when it is
 * made, and the source goes back on when the component is destroyed.
 */
#include "effects/transform/material_color_property_tween.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(MaterialColorPropertyTween, StartOnEnable, ResetOnDisable, CreateMaterialInstance, Renderer, Material,
                UseMaterialIndex, MaterialIndex, ColorPropertyName, StartColor, EndColor, AnimationTime, LoopTime,
                AnimationCurve, Execute, SetToStart, SetToEnd, SetStartOnEnable)

void MaterialColorPropertyTween::Execute() {
    engine::Ref<engine::Material> source = Material;
    if (UseMaterialIndex) {
        const auto worn = Renderer->Materials();
        // A bad index starts no new pass and leaves the material of an earlier Execute in place.
        if (!CheckIndex(worn, MaterialIndex, "Materials", this)) return;
        source = worn[MaterialIndex];
    }
    _materialInstance = CreateMaterialInstance ? OwnCopyOf(source) : source;
    StartRoutine("CRT", CRT());
}

void MaterialColorPropertyTween::SetToStart() {
    if (_materialInstance) _materialInstance->SetColor(ColorPropertyName, StartColor);
}

void MaterialColorPropertyTween::SetToEnd() {
    if (_materialInstance) _materialInstance->SetColor(ColorPropertyName, EndColor);
}

void MaterialColorPropertyTween::WhenEnabled() {
    if (StartOnEnable) Execute();
}

void MaterialColorPropertyTween::WhenDisabled() {
    if (ResetOnDisable) SetToStart();
}

void MaterialColorPropertyTween::WhenDestroyed() {
    if (!_ownCopy) return;
    // The source must go back on before the copy is destroyed, or the renderer would be left
    // wearing a destroyed material.
    ReplaceOnRenderer(_ownCopy, _copiedMaterial);
    engine::Destroy(_ownCopy);
}

engine::Ref<engine::Material> MaterialColorPropertyTween::OwnCopyOf(engine::Ref<engine::Material> source) {
    // On a second Execute the slot already holds the copy, so without this test a copy of the copy
    // would be made.
    if (!_ownCopy) {
        _ownCopy = source->Copy();
        _copiedMaterial = source;
        ReplaceOnRenderer(source, _ownCopy);
    }
    return _ownCopy;
}

void MaterialColorPropertyTween::ReplaceOnRenderer(engine::Ref<engine::Material> worn,
                                                   engine::Ref<engine::Material> replacement) const {
    if (!Renderer) return;
    auto materials = Renderer->Materials();
    // Changes each slot that wears the material, not just the one at MaterialIndex.
    std::ranges::replace(materials, worn, replacement);
    Renderer->SetMaterials(std::move(materials));
}

engine::Routine MaterialColorPropertyTween::CRT() {
    // A time of 0 or less skips the loop, and with it the division, and goes straight to the end
    // colour. With AnimationTime 1, a time of 1.03 ends a single pass, while a looping one wraps
    // to 0.03 and never reaches SetToEnd.
    for (float time = 0; AnimationTime > 0 && (LoopTime || time < AnimationTime); co_await engine::NextFrame()) {
        time = engine::Repeat(time, AnimationTime);
        const float share = AnimationCurve.Evaluate(time / AnimationTime);
        _materialInstance->SetColor(ColorPropertyName, engine::Lerp(StartColor, EndColor, share));
        time += engine::Time::Delta();
    }
    SetToEnd();
}

}  // namespace vantric
