/*
 * Changes which materials renderers show, on enabling, on a call with an index or flag, or on a
 * timer. An effect either writes a renderer's shared material, replaces its whole slot list, or
 * goes through SetMaterialInSlot to replace one slot. The timed controller keeps state between
 * calls: it records what its renderers show when enabled, steps through the groups in a routine,
 * and puts the recorded materials back when disabled.
 */
#include "effects/materials/material_swaps.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ChangeMaterialEffect::MaterialData, Renderer, MaterialList)
ENGINE_DESCRIBE(ChangeMaterialEffect, SetIndexOnEnable, IndexOnEnable, MaterialDataList, ChangeMaterialToSlotIndex)
ENGINE_DESCRIBE(MaterialChangeByIndexEffect, MaterialList, RendererList, Execute)
ENGINE_DESCRIBE(MaterialChangeByBoolEffect, MaterialForTrue, MaterialForFalse, RendererList, Execute)
ENGINE_DESCRIBE(SetMaterialsToRenderersEffect, ExecuteOnEnable, MaterialList, RendererList, Execute)
ENGINE_DESCRIBE(RendererSlotData, Renderer, Index)
ENGINE_DESCRIBE(SetRandomMaterialIndexed, RendererDataList, MaterialList, ExecuteOnEnable, Execute)
ENGINE_DESCRIBE(MaterialChangeTimedController::Data, RendererList, MaterialList, _initialMaterialList, CurrentIndex)
ENGINE_DESCRIBE(MaterialChangeTimedController, DataList, SwitchDelay, CanUpdate)

void SetMaterialInSlot(engine::Renderer& renderer, int slot, engine::Ref<engine::Material> material) {
    // This vector is a local one, so the new material reaches the renderer only when the whole
    // list is handed back through SetMaterials.
    std::vector<engine::Ref<engine::Material>> slots = renderer.Materials();
    if (!CheckIndex(slots, slot, "The renderer's material slots", &renderer)) return;
    slots[slot] = material;
    renderer.SetMaterials(slots);
}

void ChangeMaterialEffect::ChangeMaterialToSlotIndex(int index) {
    for (const MaterialData& data : MaterialDataList) {
        // Each entry has its own list, so the index is checked per entry: index 2 fits a list of
        // three but not a list of two. The first entry that fails ends the call, and renderers
        // before it keep their new material.
        if (!CheckIndex(data.MaterialList, index, "MaterialList", this)) return;
        data.Renderer->SetSharedMaterial(data.MaterialList[index]);
    }
}

void ChangeMaterialEffect::WhenEnabled() {
    if (SetIndexOnEnable) ChangeMaterialToSlotIndex(IndexOnEnable);
}

void MaterialChangeByIndexEffect::Execute(int index) {
    if (!CheckIndex(MaterialList, index, "MaterialList", this)) return;
    for (const auto& renderer : RendererList) renderer->SetSharedMaterial(MaterialList[index]);
}

void MaterialChangeByBoolEffect::Execute(bool value) {
    for (const auto& renderer : RendererList) renderer->SetSharedMaterial(value ? MaterialForTrue : MaterialForFalse);
}

void SetMaterialsToRenderersEffect::Execute() {
    // Without this check an empty list would be handed to every renderer as its complete set of
    // slots.
    if (!CheckNotEmpty(MaterialList, "MaterialList", this)) return;
    for (const auto& renderer : RendererList) renderer->SetMaterials(MaterialList);
}

void SetMaterialsToRenderersEffect::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void SetRandomMaterialIndexed::Execute() {
    if (!CheckNotEmpty(MaterialList, "MaterialList", this)) return;
    // Drawn once, before the loop, so that all listed renderers get the same material.
    const auto material = ListUtilityHyp::GetAtRandomIndex(MaterialList);
    for (const RendererData& data : RendererDataList) SetMaterialInSlot(*data.Renderer, data.Index, material);
}

void SetRandomMaterialIndexed::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void MaterialChangeTimedController::WhenEnabled() {
    for (Data& data : DataList) {
        // Emptied first because the controller can be enabled repeatedly; entry i must stay the
        // material of RendererList[i].
        data._initialMaterialList.clear();
        for (const auto& renderer : data.RendererList) data._initialMaterialList.push_back(renderer->SharedMaterial());
    }
    // The routine gets the delay by value, so a change to SwitchDelay takes effect at the next
    // enabling.
    StartRoutine("CRT", CRT(SwitchDelay));
}

void MaterialChangeTimedController::WhenDisabled() {
    // Stopped before the restore, so that no later step replaces the restored materials.
    StopRoutine("CRT");
    for (const Data& data : DataList) {
        // RendererList is public and may have changed length since enabling. With three materials
        // recorded and five renderers now, only the first three are restored.
        const size_t known = std::min(data.RendererList.size(), data._initialMaterialList.size());
        for (size_t i = 0; i < known; ++i) {
            if (data.RendererList[i]) data.RendererList[i]->SetSharedMaterial(data._initialMaterialList[i]);
        }
    }
}

engine::Routine MaterialChangeTimedController::CRT(float delay) {
    while (true) {
        // The wait comes first, so the recorded materials stay visible for one full delay after
        // enabling.
        co_await engine::Seconds(delay);
        for (Data& data : DataList) {
            // A group without materials has nothing to step through.
            if (data.MaterialList.empty()) continue;
            const int count = static_cast<int>(data.MaterialList.size());
            // The second remainder keeps the index in range even from a negative start, since a
            // C++ remainder takes the sign of its dividend. With three materials, 2 steps to 0,
            // and -5 gives -4, then -1, then 2.
            data.CurrentIndex = ((data.CurrentIndex + 1) % count + count) % count;
            for (const auto& renderer : data.RendererList) {
                renderer->SetSharedMaterial(data.MaterialList[data.CurrentIndex]);
            }
        }
    }
}

}  // namespace vantric
