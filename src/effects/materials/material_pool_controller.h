#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

namespace vantric {

/// Lends out copies of materials and takes them back for reuse, so that effects need not make a copy each time.
class MaterialPoolController : public engine::Component {
public:
    /// The copies of one material that are ready for reuse, the first returned first.
    struct MaterialPoolData {
        engine::Ref<engine::Material> OriginalMaterial;
        std::vector<engine::Ref<engine::Material>> FreeMaterialList;

        ENGINE_STRUCT(MaterialPoolData)
    };

    /// Registered when enabled.
    std::vector<engine::Ref<engine::Material>> MaterialList;

    /// A returned copy, else a new one; the caller uses it until it gives it back.
    engine::Ref<engine::Material> GetFreeMaterial(engine::Ref<engine::Material> original);
    void ReturnUsedMaterial(engine::Ref<engine::Material> original, engine::Ref<engine::Material> used);

private:
    void WhenEnabled() override;
    void WhenDestroyed() override;
    MaterialPoolData& EntryOf(engine::Ref<engine::Material> original);

    std::vector<MaterialPoolData> _materialToPooledMaterialDict;

    ENGINE_CLASS(MaterialPoolController, engine::Component)
};

}  // namespace vantric
