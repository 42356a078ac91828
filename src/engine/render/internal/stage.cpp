/*
 * Keeps the list of enabled renderers and calls the visibility hooks when one comes into view or
 * leaves it. Each renderer stores its own index, so removal just writes a null, and the gaps are
 * closed later. The view is checked in the drawing phase, after newcomers with hooks have joined
 * the watched ones.
 */
#include "engine/render/internal/stage.h"

namespace engine {
namespace {

bool HasVisibilityHook(const SceneObject& object) {
    return object.MayOverride(Hook::WhenBecameVisible) || object.MayOverride(Hook::WhenBecameInvisible);
}

}  // namespace

void Stage::Add(Renderer& renderer) {
    // With 10 entries, a sixth gap makes the next Add close them. This must precede taking the
    // index below, since closing renumbers.
    if (_gapCount > _renderers.size() / 2) CloseGaps();
    renderer._placeOnStage = _renderers.size();
    _renderers.push_back(&renderer);
    _newcomers.emplace_back(renderer);
}

void Stage::Remove(Renderer& renderer) {
    _renderers[renderer._placeOnStage] = nullptr;
    ++_gapCount;
    // Run drops disabled renderers without a call, so the hook for leaving view is called here.
    SetSeen(renderer, false);
}

// A later Remove writes a null into this span, and an Add may move its storage.
std::span<Renderer* const> Stage::Renderers() {
    if (_gapCount > 0) CloseGaps();
    return _renderers;
}

bool Stage::IsInView(const Renderer& renderer) const {
    const Bounds bounds = renderer.WorldBounds();
    return std::ranges::any_of(Cameras, [&](const Camera* camera) {
        return camera->CullingMask.Contains(renderer.GetSceneObject().Layer()) &&
               Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()).Touches(bounds);
    });
}

void Stage::Run(Phase phase) {
    if (phase != Phase::Drawing) return;
    for (const Ref<Renderer> renderer : _newcomers) {
        if (!renderer || !HasVisibilityHook(renderer->GetSceneObject())) continue;
        // One disabled and enabled again between two runs is still watched.
        if (std::ranges::find(_watched, renderer) == _watched.end()) _watched.push_back(renderer);
    }
    _newcomers.clear();
    std::erase_if(_watched, [](Ref<Renderer> renderer) { return !renderer || !renderer->IsActiveAndEnabled(); });
    for (const Ref<Renderer> renderer : _watched) {
        // Tested again because an earlier hook may have destroyed it.
        if (renderer) SetSeen(*renderer, renderer->IsVisible());
    }
}

void Stage::CloseGaps() {
    std::erase(_renderers, nullptr);
    for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->_placeOnStage = i;
    _gapCount = 0;
}

void Stage::SetSeen(Renderer& renderer, bool isSeen) {
    // Stored before the hooks run, so a hook that disables the renderer re-enters here with the
    // new state.
    if (std::exchange(renderer._wasSeen, isSeen) == isSeen) return;
    const SceneObject& object = renderer.GetSceneObject();
    // By index: a hook may add or destroy components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        Guarded(component, isSeen ? "WhenBecameVisible" : "WhenBecameInvisible",
                [&] { isSeen ? component->WhenBecameVisible() : component->WhenBecameInvisible(); });
    }
}

}  // namespace engine
