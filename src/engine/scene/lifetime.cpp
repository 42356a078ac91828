/*
 * Creates copies of scene objects and takes requests to destroy things, leaving the work itself to
 * Scene. Instantiate copies the whole object even when given one of its components, then places,
 * poses and wakes the copy in that order. Both ways of destroying pass through MayDestroy, which
 * logs a refusal instead of throwing.
 */
#include "engine/scene/lifetime.h"

#include "engine/scene/asset.h"
#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

// Null means that the target may be destroyed. The final cast relies on whatever is not an asset
// being a scene member.
const char* ReasonToSpare(Object& target) {
    if (const auto* asset = CastTo<Asset>(&target)) return asset->IsShared() ? "A shared asset" : nullptr;
    if (CastTo<Transform>(&target)) return "A transform alone";
    return static_cast<SceneMember&>(target).GetSceneObject().IsTemplate() ? "A template" : nullptr;
}

bool MayDestroy(Ref<Object> target) {
    if (!target) return false;
    const char* reason = ReasonToSpare(*target);
    if (reason) Log::Error(std::string(reason) + " cannot be destroyed.", target.Get());
    return !reason;
}

/// The member of `copy` that stands where `original` stands in its own object.
Object& TwinIn(SceneObject& copy, const SceneMember& original) {
    const auto components = original.GetSceneObject().Components();
    const auto place = std::ranges::find(components, &original);
    // A scene object is not among its own components, so its twin is the copy itself. The third
    // component's twin is the copy's third, because copying attaches components in the same order.
    if (place == components.end()) return copy;
    return *copy.Components()[place - components.begin()];
}

}  // namespace

Object& detail::Instantiate(SceneMember& original, const Placement& placement) {
    // Rejected before anything is copied, so no unfinished copy is left behind.
    if (placement.WorldPose && !placement.WorldPose->first.IsFinite()) throw Error("the position is not finite");
    auto& scene = GetSystem<Scene>();
    const Transform& model = original.GetTransform();
    SceneObject& copy = scene.CopyDormant(original.GetSceneObject());
    copy.SetName(copy.Name() + "(Clone)");
    Object& twin = TwinIn(copy, original);

    // The parent comes first, since a world pose can be turned into a local one only once it is
    // known.
    scene.Place(copy, placement.Parent ? &placement.Parent->GetSceneObject() : nullptr);
    if (placement.WorldPose) {
        copy.GetTransform().SetPositionAndRotation(placement.WorldPose->first, placement.WorldPose->second);
    } else if (placement.Pose == Keep::WorldPose && (placement.Parent || model.Parent())) {
        copy.GetTransform().SetPositionAndRotation(model.Position(), model.Rotation());
        if (placement.Parent)
            copy.GetTransform().SetLocalScale(Unscale(model.LossyScale(), placement.Parent->LossyScale()));
    }
    // Waking comes last so that the first hooks already see the final name, parent and pose.
    scene.Wake(std::array{&copy});
    return twin;
}

void Destroy(Ref<Object> target, float delay) {
    if (MayDestroy(target)) GetSystem<Scene>().DestroyLater(*target, delay);
}

void DestroyImmediate(Ref<Object> target) {
    if (MayDestroy(target)) GetSystem<Scene>().DestroyNow(*target);
}

}  // namespace engine
