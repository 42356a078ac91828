#pragma once

#include "engine/physics2d/collider_2d.h"
#include "geometry/curves/animation_curve_segment.h"
#include "geometry/curves/bezier_segment.h"
#include "geometry/meshes/curve_mesh_generator.h"

namespace vantric {

/// Fills the x-y plane from a curve down to a floor, and can give a polygon collider the same outline.
class BaseHorizontalMeshGenerator : public CurveMeshGenerator {
public:
    engine::Ref<engine::PolygonCollider2D> MyPolygonCollider;
    bool UsePolygonCollider = false;
    float MinY = -10;
    /// One repeat of the texture for each unit.
    bool UseUVs = true;

private:
    /// From left to right.
    virtual std::vector<engine::Vector2> GeneratePointList_Internal() const = 0;
    bool Build(MeshBuilder& builder) override;

    ENGINE_CLASS(BaseHorizontalMeshGenerator, CurveMeshGenerator)
};

/// The ground under a Bezier segment.
class BezierSegmentHorizontalMeshGenerator : public BaseHorizontalMeshGenerator {
public:
    engine::Ref<vantric::BezierSegment> BezierSegment;

private:
    std::vector<engine::Vector2> GeneratePointList_Internal() const override { return BezierSegment->GetPoints2D(); }

    ENGINE_CLASS(BezierSegmentHorizontalMeshGenerator, BaseHorizontalMeshGenerator)
};

/// The ground under a curve profile.
class AnimationCurveHorizontalMeshGenerator : public BaseHorizontalMeshGenerator {
public:
    engine::Ref<vantric::AnimationCurveSegment> AnimationCurveSegment;

private:
    std::vector<engine::Vector2> GeneratePointList_Internal() const override {
        return AnimationCurveSegment->GetPoints();
    }

    ENGINE_CLASS(AnimationCurveHorizontalMeshGenerator, BaseHorizontalMeshGenerator)
};

}  // namespace vantric
