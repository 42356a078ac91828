/*
 * Turns a scene's name, file or text into objects and brings them into the present scene. Build
 * first makes all objects from a document; Enter then places and wakes them, so a failure while
 * building comes before the scene is touched. A delayed load is only checked and stored, and later
 * goes through the same Load.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/internal/hierarchy_builder.h"
#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

PerWorld<std::string> currentScene;

const Document& OpenScene(const std::string& scene) {
    auto& library = GetSystem<ContentLibrary>();
    // A slash is enough to make it a path: "cave" means the folder's scene, but "caves/deep" is
    // opened as a file.
    const bool isFilePath = scene.ends_with(".json") || scene.find('/') != std::string::npos;
    if (isFilePath) return library.OpenFile(scene);
    if (scene.empty() || scene.starts_with('.') || !library.Locate(scene + "/scene")) {
        throw ContentError("content/" + scene + "/scene.json", "there is no such scene");
    }
    return library.Open(scene + "/scene");
}

std::vector<SceneObject*> Build(const Document& document) {
    HierarchyBuilder builder;
    builder.BuildScene(document);
    return builder.Finish();
}

void Enter(std::span<SceneObject* const> tops) {
    auto& scene = GetSystem<Scene>();
    // All are placed before any wakes, so code that runs on waking finds the other top objects in
    // the scene.
    for (SceneObject* top : tops) scene.Place(*top, nullptr);
    scene.Wake(tops);
}

}  // namespace

void Scenes::Load(std::string_view sceneView) {
    // Copied because the view may point into Current(), or into an object that Unload destroys.
    std::string scene(sceneView);
    const std::vector<SceneObject*> tops = Build(OpenScene(scene));
    GetSystem<Scene>().Unload();
    // Set before Enter, so that hooks which ask for the current scene get the new name.
    currentScene = std::move(scene);
    Enter(tops);
}

std::shared_ptr<SceneLoad> Scenes::LoadLater(std::string_view scene) {
    // Opened only as a check: a wrong name throws here, at the caller, and leaves a waiting load
    // in place.
    OpenScene(std::string(scene));
    return GetSystem<PendingSceneLoad>().Load = std::make_shared<SceneLoad>(SceneLoad{std::string(scene)});
}

const std::string& Scenes::Current() {
    return *currentScene;
}

std::vector<Ref<SceneObject>> Scenes::AddFromText(std::string_view json) {
    const std::vector<SceneObject*> tops = Build(GetSystem<ContentLibrary>().Parse("(text)", json));
    std::vector<Ref<SceneObject>> added(tops.begin(), tops.end());
    Enter(tops);
    return added;
}

void PendingSceneLoad::FinishIfAllowed() {
    if (!Load || !Load->AllowsActivation) return;
    // Emptied before loading, so that a LoadLater called by a hook of the new scene is kept for
    // later.
    const std::shared_ptr<SceneLoad> load = std::move(Load);
    Guarded(nullptr, "Loading a scene", [&] { Scenes::Load(load->Scene); });
    load->IsDone = true;
}

}  // namespace engine
