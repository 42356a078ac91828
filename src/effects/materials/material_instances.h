#pragma once

#include "effects/materials/material_swaps.h"

namespace vantric {

/// Makes copies of renderers' materials once, and deals the copies distinct cells of a texture atlas along
/// `OffsetVector` at each run. There may be at most `OffsetVectorRange` copies.
class MaterialInstancesRandomPanBase : public engine::Component {
public:
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0, 1};
    /// The number of cells.
    int OffsetVectorRange = 16;

    void Execute();

protected:
    /// Makes the copies and gives them to the renderers; false when that cannot be done.
    virtual bool MakeCopies(vantric::MaterialList& copies) = 0;

private:
    void WhenEnabled() override;

    vantric::MaterialList _materialInstanceList;

    ENGINE_CLASS(MaterialInstancesRandomPanBase, engine::Component)
};

/// Gives each listed renderer a copy of its material at a cell of its own.
class SetMaterialInstancesRandomPan : public MaterialInstancesRandomPanBase {
public:
    vantric::RendererList RendererList;

private:
    bool MakeCopies(vantric::MaterialList& copies) override;

    ENGINE_CLASS(SetMaterialInstancesRandomPan, MaterialInstancesRandomPanBase)
};

/// The same, with one copy and one cell for each group of renderers.
class SetMaterialInstancesRandomPanSharedRenderer : public MaterialInstancesRandomPanBase {
public:
    /// Renderers that share one copy.
    struct RendererData {
        vantric::RendererList RendererList;

        ENGINE_STRUCT(RendererData)
    };

    std::vector<RendererData> RendererList;

private:
    bool MakeCopies(vantric::MaterialList& copies) override;

    ENGINE_CLASS(SetMaterialInstancesRandomPanSharedRenderer, MaterialInstancesRandomPanBase)
};

/// Puts a new copy of a slot's material, at a random offset between zero and `OffsetVector`, into that slot of
/// every listed renderer, at each run.
class SetMaterialInstancesRandomPanIndexed : public engine::Component {
public:
    using RendererData = RendererSlotData;

    std::vector<RendererData> RendererDataList;
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0, 1};
    int OffsetVectorRange = 16;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(SetMaterialInstancesRandomPanIndexed, engine::Component)
};

/// Replaces some material slots of a renderer with copies at random atlas cells, at each run, and destroys the last
/// run's copies with itself.
class RandomMaterialsInstance : public engine::Component {
public:
    engine::Ref<engine::Renderer> Renderer;
    std::vector<int> MaterialIndexList{0};
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0, 1};
    engine::Vector2 BaseOffsetVector;
    /// Cells along x and y; each axis has one choice more, both ends being included.
    engine::Vector2Int OffsetVectorRange{4, 1};

    void Execute();

private:
    void WhenEnabled() override;
    void WhenDestroyed() override;

    vantric::MaterialList _materialInstanceList;
    std::vector<int> _copiedSlots;

    ENGINE_CLASS(RandomMaterialsInstance, engine::Component)
};

}  // namespace vantric
