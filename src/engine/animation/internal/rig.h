#pragma once

#include "engine/animation/internal/controller_plan.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// A value for each channel of a controller: a vector, a quaternion, or a number in x.
using Pose = std::vector<Vector4>;

/// A controller's channels, tied to the parts of one model.
class Rig {
public:
    /// Takes the model's present pose for the rest pose.
    Rig(const std::vector<Channel>& channels, Transform& root);

    const Pose& Rest() const { return _rest; }

    /// Lays a moment of the state over `pose`, and notes that its channels are driven.
    void Sample(const ControllerPlan::State& state, float seconds, bool isAdditive, Pose& pose);
    /// Moves `pose` so far towards `target`.
    void Blend(Pose& pose, const Pose& target, float weight) const;
    /// Writes the channels that are driven, or were until now. Any other is left to the game.
    void Apply(const Pose& pose);

private:
    /// Where one channel writes in the model.
    struct Binding {
        Channel::Kind Property = Channel::Kind::Position;
        Ref<Transform> Part;
        /// For a blend shape: whose, and which.
        Ref<MeshRenderer> Renderer;
        int Shape = 0;
        bool IsDriven = false;
        bool WasDriven = false;
    };

    static Binding Bind(const Channel& channel, Transform& root);
    static Vector4 Read(const Binding& binding);
    static void Write(const Binding& binding, Vector4 value);

    std::vector<Binding> _bindings;
    Pose _rest;
};

}  // namespace engine
