#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// Says where each of a number of items goes.
class PositionController : public engine::Component {
public:
    /// In the world. Indices count from 0.
    virtual engine::Vector3 GetPositionForIndex(int index) const = 0;

    ENGINE_CLASS(PositionController, engine::Component)
};

/// One item in the centre and the rest on rings around it, each with a fresh jitter out of the plane.
class CirclePositionController : public PositionController, public engine::GuideSource {
public:
    engine::Vector3 GetPositionForIndex(int index) const override;

private:
    void DrawGuides(bool isSelected) override;
    engine::Vector3 PositionOnRings(int index) const;

    engine::Ref<engine::Transform> _transform;
    /// Ring k holds k times as many.
    int _countPerRadius = 6;
    engine::Vector3 _axis1 = engine::Vector3::Right;
    engine::Vector3 _axis2 = engine::Vector3::Up;
    engine::Vector3 _randomOffsetAxis = engine::Vector3::Forward;
    engine::Vector2 _randomOffsetAxisRange{-0.5f, 0.5f};
    float _radiusIncrease = 0.2f;
    /// Along `_axis2`, for elliptic rings.
    float _radiusIncrease2 = 0.125f;
    bool _useRadius2 = false;
    /// Else the centre is the world's origin.
    bool _addTransformPosition = true;
    bool _canDrawGizmos = false;
    int _debugCount = 0;
    engine::Vector3 _gizmoBoxSize{0.1f, 0.5f, 0.1f};

    ENGINE_CLASS(CirclePositionController, PositionController)
};

/// Every item anywhere in a ball.
class SpherePositionController : public PositionController, public engine::GuideSource {
public:
    engine::Vector3 GetPositionForIndex(int index) const override;

private:
    void DrawGuides(bool isSelected) override;

    engine::Ref<engine::Transform> _transform;
    float _radius = 0;

    ENGINE_CLASS(SpherePositionController, PositionController)
};

/// Fills a parent with copies of a template, at the places that a position controller gives.
class PositionSpawnController : public engine::Component {
public:
    /// Adds to the copies that are there.
    void Spawn();
    /// Destroys every child of the parent.
    void Despawn();

private:
    void WhenEnabled() override;

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::SceneObject> _prefab;
    engine::Ref<PositionController> _positionController;
    int _spawnCount = 10;
    bool _spawnOnEnable = true;

    ENGINE_CLASS(PositionSpawnController, engine::Component)
};

/// Lays the active members of a list out in a centred row without gaps.
class LocalSpacePositionGroupController : public engine::Component {
public:
    void Refresh();

private:
    engine::Ref<engine::Transform> _centerPositionTransform;
    /// From one member to the next.
    engine::Vector3 _localSpaceOffset{0.3f, 0, 0};
    std::vector<engine::Ref<engine::Transform>> _transformList;

    ENGINE_CLASS(LocalSpacePositionGroupController, engine::Component)
};

}  // namespace vantric
