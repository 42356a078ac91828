/*
 * Gives renderers copies of their materials and shifts each copy's main texture by a random
 * amount. One family makes its copies on the first run, through a MakeCopies override, and later
 * runs deal new offsets to the same copies. The two stand-alone components make new copies at each
 * run and have offset rules of their own. The copy comes before the offset is written, so the
 * source material keeps its own offset.
 */
#include "effects/materials/material_instances.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(MaterialInstancesRandomPanBase, ExecuteOnEnable, OffsetVector, OffsetVectorRange, Execute)
ENGINE_DESCRIBE(SetMaterialInstancesRandomPan, RendererList)
ENGINE_DESCRIBE(SetMaterialInstancesRandomPanSharedRenderer::RendererData, RendererList)
ENGINE_DESCRIBE(SetMaterialInstancesRandomPanSharedRenderer, RendererList)
ENGINE_DESCRIBE(SetMaterialInstancesRandomPanIndexed, RendererDataList, ExecuteOnEnable, OffsetVector,
                OffsetVectorRange, Execute)
ENGINE_DESCRIBE(RandomMaterialsInstance, ENGINE_OWN_OR_CHILD(Renderer), MaterialIndexList, ExecuteOnEnable,
                OffsetVector, BaseOffsetVector, OffsetVectorRange, Execute)

namespace {

/// Gives each copy a cell of its own, drawn without repeats from `cellCount` cells along `step`.
void DealCells(const MaterialList& copies, engine::Vector2 step, int cellCount, const engine::Object* owner) {
    // Checked first because each copy takes a cell out of the list, which would otherwise run
    // empty. On failure no offset changes.
    if (std::ssize(copies) > cellCount) {
        return engine::Log::Error(
            engine::Format("{0} materials cannot have distinct cells among {1}.", copies.size(), cellCount), owner);
    }
    std::vector<int> cells;
    ListUtilityHyp::FillWithIndices(cells, cellCount);
    for (const auto& copy : copies) {
        const int cell = ListUtilityHyp::RemoveAtRandomIndexAndReturn(cells);
        // Cells count from 0, so with 16 cells and a step of (0, 1) cell 4 gives (0, 0.25), and
        // the largest offset is 0.9375, short of the full step.
        copy->SetTextureOffset("_MainTex", step * (static_cast<float>(cell) / static_cast<float>(cellCount)));
    }
}

/// A share of `range` drawn at random: c / range for a whole c in 0..range, ends included; 0 for no range.
float RandomCellShare(int range) {
    if (range <= 0) return 0;
    // The + 1 lets the range itself be drawn: a range of 4 gives 0, 0.25, 0.5, 0.75 or 1. Without
    // the casts, whole-number division would give just 0 or 1.
    return static_cast<float>(engine::Random::Range(0, range + 1)) / static_cast<float>(range);
}

}  // namespace

void MaterialInstancesRandomPanBase::Execute() {
    if (_materialInstanceList.empty() && !MakeCopies(_materialInstanceList)) return;
    DealCells(_materialInstanceList, OffsetVector, OffsetVectorRange, this);
}

void MaterialInstancesRandomPanBase::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

bool SetMaterialInstancesRandomPan::MakeCopies(MaterialList& copies) {
    for (const auto& renderer : RendererList) {
        const auto copy = renderer->SharedMaterial()->Copy();
        renderer->SetSharedMaterial(copy);
        copies.push_back(copy);
    }
    return true;
}

bool SetMaterialInstancesRandomPanSharedRenderer::MakeCopies(MaterialList& copies) {
    for (const RendererData& group : RendererList) {
        // The first renderer supplies the material for its whole group, so an empty group has
        // nothing to copy.
        if (!CheckNotEmpty(group.RendererList, "A group's RendererList", this)) return false;
        const auto copy = group.RendererList.front()->SharedMaterial()->Copy();
        for (const auto& renderer : group.RendererList) renderer->SetSharedMaterial(copy);
        copies.push_back(copy);
    }
    return true;
}

void SetMaterialInstancesRandomPanIndexed::Execute() {
    if (!CheckNotEmpty(RendererDataList, "RendererDataList", this)) return;
    const RendererData& first = RendererDataList.front();
    const MaterialList slots = first.Renderer->Materials();
    if (!CheckIndex(slots, first.Index, "The renderer's material slots", this)) return;
    if (OffsetVectorRange <= 0) return engine::Log::Error("OffsetVectorRange is not positive.", this);

    // The first entry's slot supplies the material for all the listed slots, whatever they held
    // before. The offset is any fraction of OffsetVector, not a whole cell: a draw of 4 from a
    // range of 16 gives a quarter of it.
    const auto copy = slots[first.Index]->Copy();
    const auto range = static_cast<float>(OffsetVectorRange);
    copy->SetTextureOffset("_MainTex", OffsetVector * (engine::Random::Range(0.f, range) / range));
    for (const RendererData& data : RendererDataList) SetMaterialInSlot(*data.Renderer, data.Index, copy);
}

void SetMaterialInstancesRandomPanIndexed::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void RandomMaterialsInstance::Execute() {
    MaterialList slots = Renderer->Materials();
    // All the slots are checked before the first copy is made, so a bad index leaves the renderer
    // and the earlier copies as they were.
    for (const int slot : MaterialIndexList) {
        if (!CheckIndex(slots, slot, "The renderer's material slots", this)) return;
    }
    _copiedSlots = MaterialIndexList;
    for (const int slot : _copiedSlots) slots[slot] = slots[slot]->Copy();
    for (const int slot : _copiedSlots) {
        // Each axis is drawn on its own, and two slots may land on the same cell, unlike in
        // DealCells.
        const engine::Vector2 cell{OffsetVector.x * RandomCellShare(OffsetVectorRange.x),
                                   OffsetVector.y * RandomCellShare(OffsetVectorRange.y)};
        slots[slot]->SetTextureOffset("_MainTex", BaseOffsetVector + cell);
    }
    _materialInstanceList = slots;
    Renderer->SetMaterials(slots);
}

void RandomMaterialsInstance::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void RandomMaterialsInstance::WhenDestroyed() {
    // Uses the slots recorded at the last run, not the public list, which may have changed since.
    // The other entries of the instance list are materials the renderer already had and must not
    // be destroyed.
    for (const int slot : _copiedSlots) {
        if (_materialInstanceList[slot]) engine::Destroy(_materialInstanceList[slot]);
    }
    _copiedSlots.clear();
}

}  // namespace vantric
