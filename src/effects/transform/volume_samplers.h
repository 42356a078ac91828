#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// Draws random points in a capsule.
class CapsulePositionController : public engine::Component, public engine::GuideSource {
public:
    /// From the capsule's centre. In the straight part, points are denser near the axis.
    engine::Vector3 GetRandomPosition();
    /// Weighs the caps against the straight part, if the measures have changed.
    void Cache();
    /// Draws the samples that the guide shows.
    void DebugCacheSamples();

private:
    void DrawGuides(bool isSelected) override;
    void DrawOutline(engine::Vector3 center) const;
    engine::Vector3 PointInCaps() const;
    engine::Vector3 PointInStraightPart() const;

    engine::Ref<engine::Transform> _transform;
    float _radius = 0.5f;
    /// Of the straight part.
    float _height = 1;
    engine::Vector3 _axis1 = engine::Vector3::Right;
    engine::Vector3 _axis2 = engine::Vector3::Up;
    engine::Vector3 _heightAxis = engine::Vector3::Forward;
    bool _debugDrawCapsule = true;
    int _debugSampleCount = 100;
    std::vector<engine::Vector3> _debugSampleList;
    float _debugRadius = 0.01f;

    float _cachedRadius = 0;
    float _cachedHeight = 0;
    // Both without their common factor, the area of the cross-section.
    float _sphereVolume = 0;
    float _cylinderVolume = 0;

    ENGINE_CLASS(CapsulePositionController, engine::Component)
};

/// Draws random points in a box along the world's axes.
class AreaSamplerCube : public engine::Component, public engine::GuideSource {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 Size{1, 0, 1};
    engine::Color WireColor = engine::Color::Green;
    engine::Color FullColor{0, 1, 0, 0.5f};

    /// In the world.
    engine::Vector3 GetRandomPosition() const;

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(AreaSamplerCube, engine::Component)
};

}  // namespace vantric
