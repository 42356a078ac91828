#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/curves/bezier_segment.h"

namespace vantric {

class DistanceTable;
class MeshBuilder;

/// The track: a flat ribbon along Bezier segments, which answers where a fraction of the whole track lies.
/// Its width runs along cross(normal, forward).
class BezierSegment3DMeshGenerator : public engine::Component, public engine::GuideSource {
public:
    // Optional. Generating puts them at the track's ends.
    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    /// Optional.
    engine::Ref<engine::MeshCollider> MeshCollider;
    std::vector<engine::Ref<BezierSegment>> BezierSegmentList;
    float Width = 5;
    /// For each segment.
    int PointCount = 100;
    float UVPerUnit = 0.01f;
    engine::Ref<engine::Material> Material;
    bool HasGeneratedMesh = false;
    float TotalLength = 0;
    /// For each segment: its length, and the fractions of the track at which it starts and ends.
    std::vector<engine::Vector3> SegmentLengthTStartEndList;

    bool CanDrawGizmos = true;
    bool CanDrawGizmosAlways = false;
    engine::Color GizmoColor = engine::Color::Yellow;
    float GizmoRadius = 0.5f;
    float GizmoT = 0;
    float GizmoVectorLength = 5;

    // These read the control transforms as they are now, and throw when there are no segments.
    engine::Vector3 GetPositionForT(float t) const;
    engine::Vector3 GetPositionForwardNormalForT(float t, engine::Vector3& normal, engine::Vector3& forward) const;
    engine::Vector3 GetPositionForwardNormalForTSegment(const BezierSegment& segment, float t, engine::Vector3& normal,
                                                        engine::Vector3& forward) const;
    void PositionTransform(engine::Transform& transform, float t) const;
    /// Over the whole track. Fewer than two samples log an error and give an empty table.
    DistanceTable MeasureDistances(int sampleCount) const;

    void GenerateMesh();
    /// Rebuilds the length and the table, and leaves the mesh.
    void CalculateLength();
    void DestroyMesh();

private:
    /// The segment in which a fraction of the track falls, and the parameter there.
    struct Place {
        const BezierSegment& Segment;
        float LocalT;
    };

    Place Find(float t) const;
    void AddSegment(MeshBuilder& builder, const BezierSegment& segment) const;
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(BezierSegment3DMeshGenerator, engine::Component)
};

}  // namespace vantric
