/*
 * Poses a model from a controller's tracks. A channel's place in the list is also its index in the
 * bindings, the rest pose and any pose passed in, so these must keep one length and order. Sample
 * fills a pose and flags the channels it touches, Blend mixes two poses, and Apply writes the
 * flagged channels to the model and ages the flags by one call.
 */
#include "engine/animation/internal/rig.h"

#include <bit>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

Vector4 Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Vector4 Pack(Quaternion rotation) {
    return std::bit_cast<Vector4>(rotation);
}
Quaternion AsRotation(Vector4 value) {
    return std::bit_cast<Quaternion>(value);
}

/// What a track's value makes of the pose that it builds on.
Vector4 Compose(const ControllerPlan::Track& track, Vector3 value, Vector4 base) {
    // A relative value builds on its base: position (1, 0, 0) with value (0, 2, 0) gives (1, 2,
    // 0). Active has no relative form, so its value replaces the base.
    if (track.Property == Kind::Rotation) {
        const Quaternion turn = Quaternion::Euler(value);
        return Pack(track.IsAbsolute ? turn : AsRotation(base) * turn);
    }
    if (track.IsAbsolute || track.Property == Kind::Active) return Pack(value);
    return Pack(track.Property == Kind::Scale ? Scale(base.XYZ(), value) : base.XYZ() + value);
}

}  // namespace

Rig::Rig(const std::vector<Channel>& channels, Transform& root) {
    for (const Channel& channel : channels) {
        _bindings.push_back(Bind(channel, root));
        // A channel without a part still gets an entry, so that later indexes do not slip.
        _rest.push_back(_bindings.back().Part ? Read(_bindings.back()) : Vector4{});
    }
}

void Rig::Sample(const ControllerPlan::State& state, float seconds, bool isAdditive, Pose& pose) {
    // An additive state builds on what `pose` already holds; any other starts from rest, and so
    // replaces it on these channels.
    const Pose& base = isAdditive ? pose : _rest;
    for (const ControllerPlan::Track& track : state.Tracks) {
        pose[track.Channel] = Compose(track, track.Keys.Evaluate(seconds, track.Blend), base[track.Channel]);
        _bindings[track.Channel].IsDriven = true;
    }
}

void Rig::Blend(Pose& pose, const Pose& target, float weight) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        if (pose[i] == target[i]) continue;
        const bool isRotation = _bindings[i].Property == Kind::Rotation;
        pose[i] = isRotation ? Pack(Lerp(AsRotation(pose[i]), AsRotation(target[i]), weight))
                             : Lerp(pose[i], target[i], weight);
    }
}

void Rig::Apply(const Pose& pose) {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // Read before the flags move on. A channel driven in one call but not in the next is
        // written once more, which gives it the value that `pose` now holds; the call after that
        // leaves it alone.
        const bool isDue = binding.IsDriven || binding.WasDriven;
        binding.WasDriven = std::exchange(binding.IsDriven, false);
        if (isDue && binding.Part) Write(binding, pose[i]);
    }
}

Rig::Binding Rig::Bind(const Channel& channel, Transform& root) {
    Binding binding;
    binding.Property = channel.Property;
    binding.Part = channel.Path == "." ? Ref<Transform>(root) : root.Find(channel.Path);
    if (channel.Property != Kind::BlendShape || !binding.Part) return binding;

    binding.Renderer = binding.Part->GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = binding.Renderer ? binding.Renderer->ShownMesh() : nullptr;
    binding.Shape = mesh ? mesh->FindBlendShape(channel.Shape) : -1;
    // Apply and the constructor test Part alone, so clearing it turns off a blend shape that was
    // not found.
    if (binding.Shape < 0) binding.Part = nullptr;
    return binding;
}

Vector4 Rig::Read(const Binding& binding) {
    const Transform& part = *binding.Part;
    switch (binding.Property) {
        case Kind::Position: return Pack(part.LocalPosition());
        case Kind::Rotation: return Pack(part.LocalRotation());
        case Kind::Scale: return Pack(part.LocalScale());
        case Kind::Active: return {part.GetSceneObject().IsActiveSelf() ? 1.0f : 0.0f};
        case Kind::BlendShape: return {binding.Renderer->BlendShapeWeight(binding.Shape)};
    }
    return {};
}

void Rig::Write(const Binding& binding, Vector4 value) {
    Transform& part = *binding.Part;
    switch (binding.Property) {
        case Kind::Position: return part.SetLocalPosition(value.XYZ());
        case Kind::Rotation: return part.SetLocalRotation(AsRotation(value));
        case Kind::Scale: return part.SetLocalScale(value.XYZ());
        // A blend from 1 to 0 keeps the object on at 0.5 and turns it off at 0.4.
        case Kind::Active: return part.GetSceneObject().SetActive(value.x >= 0.5f);
        case Kind::BlendShape:
            if (binding.Renderer) binding.Renderer->SetBlendShapeWeight(binding.Shape, value.x);
    }
}

}  // namespace engine
