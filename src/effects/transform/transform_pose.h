#pragma once

#include "engine/engine.h"

namespace vantric {

/// A transform's local or world pose, for components that leave that choice to the scene. Make one for each use.
class TransformPose {
public:
    TransformPose(engine::Ref<engine::Transform> transform, bool isLocal) : _transform(*transform), _isLocal(isLocal) {}

    engine::Vector3 Position() const { return _isLocal ? _transform.LocalPosition() : _transform.Position(); }
    void SetPosition(engine::Vector3 position) const {
        _isLocal ? _transform.SetLocalPosition(position) : _transform.SetPosition(position);
    }

    engine::Quaternion Rotation() const { return _isLocal ? _transform.LocalRotation() : _transform.Rotation(); }
    void SetRotation(engine::Quaternion rotation) const {
        _isLocal ? _transform.SetLocalRotation(rotation) : _transform.SetRotation(rotation);
    }
    /// By Euler angles about the transform's own axes.
    void Turn(engine::Vector3 degrees) const { SetRotation(Rotation() * engine::Quaternion::Euler(degrees)); }

private:
    engine::Transform& _transform;
    bool _isLocal;
};

/// A choice among the three axes.
struct AxisChoice {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static constexpr AxisChoice NonZeroIn(engine::Vector3 v) { return {v.x != 0, v.y != 0, v.z != 0}; }

    /// The chosen axes from `chosen`, the rest from `others`.
    constexpr engine::Vector3 Mix(engine::Vector3 chosen, engine::Vector3 others) const {
        return {X ? chosen.x : others.x, Y ? chosen.y : others.y, Z ? chosen.z : others.z};
    }
};

}  // namespace vantric
