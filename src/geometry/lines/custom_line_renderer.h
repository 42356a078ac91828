#pragma once

#include "core/events/safe_event.h"
#include "geometry/curves/distance_table.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// Shows a polyline as a flat strip mesh on its object's filter. Each change of a point rebuilds the mesh.
class CustomLineRenderer : public engine::Component {
public:
    /// Each point brings its own side direction.
    bool UseRight = false;
    float StartWidth = 1;
    float EndWidth = 1;
    bool UseWidthCurve = false;
    engine::Curve WidthCurve = engine::Curve::EaseInOut(0, 1, 1, 0);
    /// Else the texture is stretched once over the points.
    bool SetUVByLength = false;
    float UVLengthScale = 0.5f;
    float UVYScale = 0.5f;
    engine::Color StartColor = engine::Color::White;
    engine::Color EndColor = engine::Color::White;
    bool UseGradient = false;
    engine::Gradient Gradient;
    bool ShouldReverseIndices = false;
    /// How many points before a newly set one are smoothed.
    int SmoothCount = 0;
    bool ForceYOffsetToZero = false;
    /// Lays every rung along x, and lengthens it so that a slanting stretch keeps its width.
    bool ForceDirectionToForward = false;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Ref<engine::MeshFilter> MyMeshFilter;
    /// The texture coordinate of the first point: what dropped points had used up.
    float AccumulatedUVLength = 0;
    SafeEvent<engine::Ref<engine::Mesh>> OnBeforeClearMesh;

    int PositionCount() const { return _pointCount; }
    /// Does not rebuild the mesh.
    void SetPositionCount(int count) { SetVertexCount(count); }
    int SortingOrder() const { return MeshRenderer->SortingOrder; }
    void SetSortingOrder(int order) { MeshRenderer->SortingOrder = order; }

    void AddPosition(engine::Vector3 position);
    void AddPosition(engine::Vector3 position, engine::Vector3 right);
    /// An index out of range throws.
    void SetPosition(int index, engine::Vector3 position);
    /// Gives the number of points. Throws when `path` is too short for them.
    int GetPositions(std::span<engine::Vector3> path) const;
    void Clear();
    /// Keeps the newest points.
    void ClearToLastCount(int count);
    void RebuildMeshColors();
    void UpdateMesh();

private:
    void WhenCreated() override;
    void SetVertexCount(int count);
    PointSpan Points() const { return PointSpan(_points).first(_pointCount); }
    void SmoothBefore(int index);
    engine::Vector3 ToEdgeAt(int index) const;
    float TextureLengthAt(int index) const;
    void WriteRung(int index);
    void WriteColors();

    int _pointCount = 0;
    // These may have room beyond the points in use, and so may the mesh.
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _rights;
    DistanceTable _distances;
    MeshBuilder _builder;
    engine::Ref<engine::Mesh> _mesh;

    ENGINE_CLASS(CustomLineRenderer, engine::Component)
};

}  // namespace vantric
