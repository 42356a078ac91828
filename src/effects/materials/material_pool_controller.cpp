/*
 * Lends out copies of materials and takes them back for reuse, with one entry for each original. A
 * request takes a waiting copy or makes a new one; a return puts the copy at the back of the list,
 * with whatever property values its user gave it. Copies on loan are in no list here, so
 * destroying the pool leaves them alone.
 */
#include "effects/materials/material_pool_controller.h"

namespace vantric {

ENGINE_DESCRIBE(MaterialPoolController::MaterialPoolData, OriginalMaterial, FreeMaterialList)
ENGINE_DESCRIBE(MaterialPoolController, MaterialList, GetFreeMaterial, ReturnUsedMaterial)

MaterialPoolController::MaterialPoolData& MaterialPoolController::EntryOf(engine::Ref<engine::Material> original) {
    const auto found = std::ranges::find(_materialToPooledMaterialDict, original, &MaterialPoolData::OriginalMaterial);
    if (found != _materialToPooledMaterialDict.end()) return *found;
    // The reference points into a vector, so it holds just until a later call adds another entry.
    return _materialToPooledMaterialDict.emplace_back(MaterialPoolData{original, {}});
}

engine::Ref<engine::Material> MaterialPoolController::GetFreeMaterial(engine::Ref<engine::Material> original) {
    if (!original) {
        engine::Log::Error("GetFreeMaterial needs a material.", this);
        return {};
    }
    std::vector<engine::Ref<engine::Material>>& free = EntryOf(original).FreeMaterialList;
    // A copy destroyed while it waited is no longer free.
    std::erase_if(free, [](const auto& copy) { return !copy; });
    if (free.empty()) return original->Copy();
    // First in, first out: if A and then B were returned, A goes out next.
    const auto oldest = free.front();
    free.erase(free.begin());
    return oldest;
}

void MaterialPoolController::ReturnUsedMaterial(engine::Ref<engine::Material> original,
                                                engine::Ref<engine::Material> used) {
    if (!original || !used) return engine::Log::Error("ReturnUsedMaterial needs both materials.", this);
    // A copy must come back once, with the original it was made from; a second return would list
    // it twice and let two users hold it.
    EntryOf(original).FreeMaterialList.push_back(used);
}

void MaterialPoolController::WhenEnabled() {
    // Adds entries that hold no copies yet; enabling again finds those already there.
    for (const auto& material : MaterialList) {
        if (material) EntryOf(material);
    }
}

void MaterialPoolController::WhenDestroyed() {
    for (const MaterialPoolData& entry : _materialToPooledMaterialDict) {
        for (const auto& copy : entry.FreeMaterialList) {
            if (copy) engine::Destroy(copy);
        }
    }
    _materialToPooledMaterialDict.clear();
}

}  // namespace vantric
