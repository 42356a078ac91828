/*
 * Keeps a renderer's material slots, and has it on the stage for as long as it is enabled. Reading
 * goes through `MaterialAt`, which puts the default material in place of an empty slot.
 * `OwnMaterial` swaps a private copy into a slot, and `WhenDestroyed` destroys such copies.
 */
#include "engine/render/renderer.h"

#include "engine/render/internal/stage.h"

namespace engine {

ENGINE_DESCRIBE(Renderer, Tint, CastShadows, ReceiveShadows, SortingOrder, ENGINE_STORED(Materials, _materials),
                SharedMaterial, IsVisible, WorldBounds)

std::vector<Ref<Material>> Renderer::Materials() const {
    std::vector<Ref<Material>> materials;
    for (const AssetSlot<Material>& slot : _materials) materials.push_back(slot.Held);
    return materials;
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    _materials.resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) _materials[i].Held = materials[i];
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials[0].Held = material;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    if (_materials.empty()) _materials.emplace_back();
    // Slot 0 passes even on a renderer that had no slots, because one was just added.
    if (slot < 0 || slot >= std::ssize(_materials))
        throw Error(Format("{0} has no material slot {1}", Shown(Path(), LongestPath), slot));
    // An empty slot gets a copy of the default material. While the slot holds its own copy,
    // further calls return that same one.
    if (!_materials[slot].HoldsOwnCopy()) _materials[slot].HoldCopyOf(*MaterialAt(slot));
    return _materials[slot].Held;
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && GetSystem<Stage>().IsInView(*this);
}

void Renderer::WhenEnabled() {
    GetSystem<Stage>().Add(*this);
}

void Renderer::WhenDisabled() {
    GetSystem<Stage>().Remove(*this);
}

void Renderer::WhenDestroyed() {
    for (const AssetSlot<Material>& slot : _materials) slot.DestroyCopies();
}

Ref<Material> Renderer::MaterialAt(size_t slot) const {
    // A slot past the end counts as empty.
    return slot < _materials.size() && _materials[slot].Held ? _materials[slot].Held
                                                             : Material::BuiltIn(DefaultMaterial());
}

}  // namespace engine
