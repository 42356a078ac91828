#pragma once

#include "geometry/curves/bezier_segment_3d_mesh_generator.h"
#include "geometry/meshes/curve_mesh_generator.h"

namespace vantric {

/// A tube of one radius. A subclass says where its rings stand.
class TubeMeshGenerator : public CurveMeshGenerator {
public:
    static constexpr int MinSampleCount = 3;

    /// Rings along the tube.
    int SampleCount = 100;
    /// Vertices in a ring.
    int RadialCount = 6;
    float Radius = 0.2f;
    bool GenerateCaps = false;
    /// Gives the first and the last ring these up axes.
    bool OverrideUpVectors = false;
    engine::Vector3 FirstUp = engine::Vector3::Up;
    engine::Vector3 LastUp = engine::Vector3::Down;

protected:
    /// Where a ring stands, and its axes.
    struct Frame {
        engine::Vector3 Center;
        engine::Vector3 Forward;
        engine::Vector3 Right;
        engine::Vector3 Up;
    };

    void OverrideEndUps(std::vector<Frame>& frames) const;

private:
    /// `SampleCount` frames, or none after logging why.
    virtual std::vector<Frame> SampleFrames() const = 0;
    bool Build(MeshBuilder& builder) override;
    engine::Vector3 RingPoint(const Frame& frame, int index) const;
    void AddCap(MeshBuilder& builder, const Frame& frame, bool facesForward) const;

    ENGINE_CLASS(TubeMeshGenerator, CurveMeshGenerator)
};

/// A tube through transforms, whose rotations turn its rings.
class CatmullRomSegmentMeshGenerator : public TubeMeshGenerator, public engine::GuideSource {
public:
    static constexpr int MinSegmentPointCount = 3;

    std::vector<engine::Ref<engine::Transform>> SegmentPoints;

    bool DrawGizmos = true;
    engine::Color GizmoCurvePositionColor = engine::Color::Green;
    engine::Color GizmoCurveRightColor = engine::Color::Red;
    engine::Color GizmoCurveForwardColor = engine::Color::Blue;
    engine::Color GizmoCurveUpColor = engine::Color::Green;
    float GizmoRightScale = 1;
    float GizmoForwardScale = 1;
    float GizmoUpScale = 1;

private:
    std::vector<Frame> SampleFrames() const override;
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(CatmullRomSegmentMeshGenerator, TubeMeshGenerator)
};

/// A tube along the middle of a track.
class BezierSegmentPipeMeshGenerator : public TubeMeshGenerator {
public:
    engine::Ref<BezierSegment3DMeshGenerator> BezierMeshGenerator;

private:
    std::vector<Frame> SampleFrames() const override;

    ENGINE_CLASS(BezierSegmentPipeMeshGenerator, TubeMeshGenerator)
};

}  // namespace vantric
