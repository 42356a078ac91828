#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Something that a drag can move.
class IProxyMovable {
public:
    virtual ~IProxyMovable() = default;
    virtual void MoveBy(engine::Vector2 v) = 0;
};

/// Moves an IProxyMovable by the pointer's drag across the plane z = 0.
class ProxyMovableMouseInputController : public GameplayBehaviourBaseUpdateable {
public:
    /// Must be an IProxyMovable.
    engine::Ref<engine::Component> IProxyMovableBehaviour;
    float Speed = 1;

    void CustomUpdate() override;

private:
    void WhenCreated() override { _proxy = IProxyMovableBehaviour.As<IProxyMovable>(); }

    engine::Ref<IProxyMovable> _proxy;
    engine::Vector3 _lastWorldPosition;

    ENGINE_CLASS(ProxyMovableMouseInputController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
