#pragma once

#include "engine/engine.h"

namespace vantric {

/// Makes an instance under a root, at an offset. Without a root it goes where the template says.
class SpawnObjectBehaviour : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TemplateToInstantiate;
    engine::Ref<engine::Transform> RootTransform;
    engine::Vector3 PositionOffset;
    /// When false, the offset is a position in the world.
    bool IsPositionOffsetLocal = true;

    void Execute();

    ENGINE_CLASS(SpawnObjectBehaviour, engine::Component)
};

/// Scatters templates over anchors. In one go, no anchor or template is used again before all have been.
class InstantiateAtRandomPositionsEffect : public engine::Component {
public:
    void Execute();

private:
    void WhenEnabled() override;

    int _count = 0;
    engine::Ref<engine::Transform> _parent;
    std::vector<engine::Ref<engine::Transform>> _transformList;
    std::vector<engine::Ref<engine::SceneObject>> _templateList;
    bool _executeOnEnable = false;

    ENGINE_CLASS(InstantiateAtRandomPositionsEffect, engine::Component)
};

/// Makes an instance on request.
class InstantiateTrigger : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Template;
    engine::Ref<engine::Transform> OptionalParentTransform;

    /// Here, unturned, at the scene's top.
    void Execute();
    /// In the reference's pose, under the optional parent.
    void Execute(const engine::Transform& referenceTransform);

    ENGINE_CLASS(InstantiateTrigger, engine::Component)
};

/// Leaves an instance behind when it is destroyed.
class OnDestroyInstantiate : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Template;

private:
    void WhenDestroyed() override;

    ENGINE_CLASS(OnDestroyInstantiate, engine::Component)
};

}  // namespace vantric
