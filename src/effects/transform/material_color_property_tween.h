#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace vantric {

/// Blends a colour of a material, once or again and again: of the shared material, or of a copy for one renderer.
class MaterialColorPropertyTween : public engine::Component {
public:
    bool StartOnEnable = true;
    bool ResetOnDisable = true;
    /// The copy is made once, and the renderer wears it for as long as this component lives.
    bool CreateMaterialInstance = false;
    engine::Ref<engine::Renderer> Renderer;
    engine::Ref<engine::Material> Material;
    /// Takes the material from a slot of the renderer.
    bool UseMaterialIndex = false;
    int MaterialIndex = 0;
    std::string ColorPropertyName = "_TintColor";
    engine::Color StartColor = engine::Color::White;
    engine::Color EndColor = engine::Color::White;
    float AnimationTime = 1;
    bool LoopTime = false;
    engine::Curve AnimationCurve = engine::Curve::EaseInOut();

    /// A pass that is still running goes on beside the new one.
    void Execute();
    // Both do nothing before the first Execute.
    void SetToStart();
    void SetToEnd();
    void SetStartOnEnable(bool value) { StartOnEnable = value; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    engine::Ref<engine::Material> OwnCopyOf(engine::Ref<engine::Material> source);
    void ReplaceOnRenderer(engine::Ref<engine::Material> worn, engine::Ref<engine::Material> replacement) const;
    engine::Routine CRT();

    /// The material that is animated.
    engine::Ref<engine::Material> _materialInstance;
    engine::Ref<engine::Material> _ownCopy;
    engine::Ref<engine::Material> _copiedMaterial;

    ENGINE_CLASS(MaterialColorPropertyTween, engine::Component)
};

}  // namespace vantric
