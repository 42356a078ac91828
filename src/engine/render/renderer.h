#pragma once

#include "engine/render/asset_slot.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Anything that cameras show. A subclass says where it is and, when a picture is made, what to draw.
class Renderer : public BuiltInComponent {
public:
    /// Multiplies the colour, without costing a material or a draw call of its own.
    Color Tint = Color::White;
    /// Only what is opaque casts a shadow.
    bool CastShadows = true;
    bool ReceiveShadows = true;
    /// Among transparent things of one queue, a higher order is drawn later, whatever the distance.
    int SortingOrder = 0;

    /// One for each sub-mesh. An empty slot shows the renderer's default material.
    std::vector<Ref<Material>> Materials() const;
    void SetMaterials(const std::vector<Ref<Material>>& materials);
    /// What the first slot shows, which others may wear too.
    Ref<Material> SharedMaterial() const { return MaterialAt(0); }
    void SetSharedMaterial(Ref<Material> material);
    /// What the slot shows, made this renderer's own copy first if it is not. The copy goes with the renderer.
    Ref<Material> OwnMaterial(int slot = 0);

    /// Whether it is in some camera's view.
    bool IsVisible() const;

    /// A box around all that it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Called for each camera that may see it or its shadow, and only when a picture is made. It must not change
    /// the scene.
    virtual void Draw(DrawList& list) = 0;

    // A subclass that overrides these calls them.
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

protected:
    Renderer() = default;

    /// What the slot shows.
    Ref<Material> MaterialAt(size_t slot) const;
    size_t SlotCount() const { return _materials.size(); }
    virtual BuiltInMaterial DefaultMaterial() const { return BuiltInMaterial::Standard; }

private:
    friend class Stage;

    std::vector<AssetSlot<Material>> _materials;
    size_t _placeOnStage = 0;
    bool _wasSeen = false;

    ENGINE_CLASS(Renderer, BuiltInComponent)
};

}  // namespace engine
