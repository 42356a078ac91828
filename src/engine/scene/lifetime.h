#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

// Making copies, and destroying.
namespace engine {
namespace detail {

/// Where a copy goes.
struct Placement {
    Ref<Transform> Parent;
    Keep Pose = Keep::WorldPose;
    std::optional<std::pair<Vector3, Quaternion>> WorldPose;
};

Object& Instantiate(SceneMember& original, const Placement& placement);

}  // namespace detail

/// Copies a template or a live object, with all below it, to the scene's top. The copy is named "<name>(Clone)";
/// its described fields are copied, with inner references pointing into the copy; and its hooks have run on return.
/// Given a component, it copies the whole object and returns the component's twin.
template <class T>
Ref<T> Instantiate(Ref<T> original) {
    return static_cast<T&>(detail::Instantiate(*original, {}));
}

/// The same under a parent.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent, Keep keep = Keep::LocalPose) {
    return static_cast<T&>(detail::Instantiate(*original, {parent, keep}));
}

/// The same at a place in the world.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vector3 position, Quaternion rotation, Ref<Transform> parent = {}) {
    return static_cast<T&>(detail::Instantiate(*original, {parent, Keep::LocalPose, {{position, rotation}}}));
}

/// Destroys a scene object with all below it, a component or an asset, at the end of the frame in which `delay`
/// scaled seconds have passed. Harmless twice or on an empty Ref. Transforms, templates and shared assets are refused.
void Destroy(Ref<Object> target, float delay = 0);

/// The same, now.
void DestroyImmediate(Ref<Object> target);

}  // namespace engine
