#pragma once

#include "engine/render/ribbon_renderer.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// A solid strip of rolling ground along the z axis, open at both ends.
class PerlinOneDirectionalTerrain : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> MeshFilter;
    /// Optional. It gets the middle line of the top.
    engine::Ref<engine::LineRenderer> LineRenderer;
    /// Optional.
    engine::Ref<engine::MeshCollider> MeshCollider;
    float Width = 5;
    float Length = 100;
    int PointCount = 100;
    float Amplitude = 1;
    // Heights that are added before and after `OffsetScaleCurve` ramps the ground up along the strip.
    float Offset = 0;
    float OffsetAfterScaleCurve = 0;
    float Frequency = 0.25f;
    float FrequencyOffset = 0;
    engine::Curve OffsetScaleCurve = engine::Curve::EaseInOut();
    /// Shapes the noise.
    engine::Curve ValueScalingCurve = engine::Curve::Linear();
    /// Its x moves the middle line only, not the mesh.
    engine::Vector3 LengthAxis = engine::Vector3::Forward;
    bool CachePoints = true;
    /// The middle line.
    std::vector<engine::Vector3> Points;

    void GenerateTerrain();
    void CachePointsFromLineRenderer();

private:
    engine::Vector3 MiddleAt(float fraction) const;

    ENGINE_CLASS(PerlinOneDirectionalTerrain, engine::Component)
};

}  // namespace vantric
