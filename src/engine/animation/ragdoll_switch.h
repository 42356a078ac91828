#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Hands an animated character to physics and back. Off, the bones' bodies are kinematic and follow the animation;
/// on, the animator holds still and the bodies fall, carrying on with the speed that the animation gave them.
class RagdollSwitch : public BuiltInComponent {
public:
    Ref<engine::Animator> Animator;
    std::vector<Ref<Rigidbody>> Bodies;

    bool IsRagdoll() const { return _isRagdoll; }
    void EnableRagdoll();
    void DisableRagdoll();

private:
    void WhenCreated() override;
    void AfterFrame() override;

    /// A bone in the world.
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    bool _isRagdoll = false;
    /// Where the animation put each bone in the last two frames, which gives it its speed.
    std::vector<Pose> _earlierPoses;
    std::vector<Pose> _latestPoses;
    float _lastDelta = 0;

    ENGINE_CLASS(RagdollSwitch, BuiltInComponent)
};

}  // namespace engine
