#include "engine/render/renderer.h"

#include "engine/render/internal/stage.h"

namespace engine {

ENGINE_DESCRIBE(Renderer, Tint, CastShadows, ReceiveShadows, SortingOrder, ENGINE_STORED(Materials, _materials),
                SharedMaterial, IsVisible, WorldBounds)

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials[0] = material;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    if (_materials.empty()) _materials.emplace_back();
    if (slot < 0 || slot >= std::ssize(_materials)) throw Error(Format("{0} has no material slot {1}", Path(), slot));
    if (!_materials[slot] || std::ranges::find(_ownMaterials, _materials[slot]) == _ownMaterials.end()) {
        _materials[slot] = _ownMaterials.emplace_back(MaterialAt(slot)->Copy());
    }
    return _materials[slot];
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
    for (const Ref<Material> material : _ownMaterials) Destroy(material);
}

Ref<Material> Renderer::MaterialAt(size_t slot) const {
    return slot < _materials.size() && _materials[slot] ? _materials[slot] : Material::BuiltIn(DefaultMaterial());
}

}  // namespace engine
