#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace vantric {

using MaterialList = std::vector<engine::Ref<engine::Material>>;
using RendererList = std::vector<engine::Ref<engine::Renderer>>;

/// A renderer and one of its material slots.
struct RendererSlotData {
    engine::Ref<engine::Renderer> Renderer;
    int Index = 0;

    ENGINE_STRUCT(RendererSlotData)
};

/// Gives each of several renderers the material of one index in a list of its own.
class ChangeMaterialEffect : public engine::Component {
public:
    /// One renderer and the materials it can show.
    struct MaterialData {
        engine::Ref<engine::Renderer> Renderer;
        vantric::MaterialList MaterialList;

        ENGINE_STRUCT(MaterialData)
    };

    bool SetIndexOnEnable = true;
    int IndexOnEnable = 0;
    std::vector<MaterialData> MaterialDataList;

    void ChangeMaterialToSlotIndex(int index);

private:
    void WhenEnabled() override;

    ENGINE_CLASS(ChangeMaterialEffect, engine::Component)
};

/// Gives every listed renderer the material of an index.
class MaterialChangeByIndexEffect : public engine::Component {
public:
    vantric::MaterialList MaterialList;
    vantric::RendererList RendererList;

    void Execute(int index);

    ENGINE_CLASS(MaterialChangeByIndexEffect, engine::Component)
};

/// Gives every listed renderer one of two materials.
class MaterialChangeByBoolEffect : public engine::Component {
public:
    engine::Ref<engine::Material> MaterialForTrue;
    engine::Ref<engine::Material> MaterialForFalse;
    vantric::RendererList RendererList;

    void Execute(bool value);

    ENGINE_CLASS(MaterialChangeByBoolEffect, engine::Component)
};

/// Gives every listed renderer the whole list as its material slots.
class SetMaterialsToRenderersEffect : public engine::Component {
public:
    bool ExecuteOnEnable = true;
    vantric::MaterialList MaterialList;
    vantric::RendererList RendererList;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(SetMaterialsToRenderersEffect, engine::Component)
};

/// Puts one material drawn at random into a slot of each listed renderer.
class SetRandomMaterialIndexed : public engine::Component {
public:
    using RendererData = RendererSlotData;

    std::vector<RendererData> RendererDataList;
    vantric::MaterialList MaterialList;
    bool ExecuteOnEnable = true;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(SetRandomMaterialIndexed, engine::Component)
};

/// Steps groups of renderers through their materials, one step every `SwitchDelay` seconds while enabled.
class MaterialChangeTimedController : public engine::Component {
public:
    /// Renderers that show one material of a list at a time.
    struct Data {
        vantric::RendererList RendererList;
        vantric::MaterialList MaterialList;
        /// What each renderer showed when the controller was enabled.
        vantric::MaterialList _initialMaterialList;
        int CurrentIndex = 0;

        ENGINE_STRUCT(Data)
    };

    std::vector<Data> DataList;
    float SwitchDelay = 0.5f;
    /// Not consulted.
    bool CanUpdate = true;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    engine::Routine CRT(float delay);

    ENGINE_CLASS(MaterialChangeTimedController, engine::Component)
};

/// Puts a material into one slot of a renderer, keeping the others.
void SetMaterialInSlot(engine::Renderer& renderer, int slot, engine::Ref<engine::Material> material);

}  // namespace vantric
