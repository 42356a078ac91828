#pragma once

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// A thick piece of a ring around the y axis, with hard edges. It runs upwards from `StartAngle` by the difference of
/// the two angles, whichever is larger.
class ArcModelBase : public engine::Component {
public:
    float YStart = -0.5f;
    float YEnd = 0.5f;
    float InnerRadius = 1;
    float OuterRadius = 1.5f;
    float AngleDegreesPerPoint = 4;
    float StartAngle = 0;
    float EndAngle = 60;
    bool GenerateCaps = true;
    bool GenerateUV = true;
    engine::Ref<engine::MeshFilter> MeshFilter;
    /// Optional.
    engine::Ref<engine::MeshCollider> MeshCollider;

    void CopyMeshToCollider() { CopyToCollider(MeshFilter, MeshCollider); }
    /// How many steps of at most `degPerPoint` the span takes.
    static int GetCountForAngles(float startAngle, float endAngle, float degPerPoint);

protected:
    ArcModelBase() = default;

    /// With `pointCount` points along each edge. Logs and answers false when there cannot be so many.
    bool Build(MeshBuilder& builder, int pointCount) const;

private:
    void WhenEnabled() override { CopyMeshToCollider(); }

    ENGINE_CLASS(ArcModelBase, engine::Component)
};

/// A thick arc that is a new mesh each time.
class GenerateArcModel : public ArcModelBase {
public:
    using Vector3 = engine::Vector3;

    void Generate();

    static std::vector<Vector3> GetArcVertices(float startAngle, float endAngle, Vector3 center, float radius,
                                               float degPerPoint);
    /// Writes `count` points from `startIndex` on, and the same again behind them. Throws when there is no room.
    static void GetArcVertices(std::vector<Vector3>& vertices, int startIndex, int count, float startAngle,
                               float endAngle, Vector3 center, float radius);
    /// The four edges, each twice: outer and inner below, then outer and inner above.
    static std::vector<Vector3> GetArc3DVertices(float yStart, float yEnd, float startAngle, float endAngle,
                                                 Vector3 pos, float innerRadius, float outerRadius,
                                                 float angleDegreesPerPoint);
    /// The same into a list that has room, with one point fewer along each edge.
    static void GetArc3DVertices(std::vector<Vector3>& vertices, float yStart, float yEnd, float startAngle,
                                 float endAngle, Vector3 pos, float innerRadius, float outerRadius,
                                 float angleDegreesPerPoint);

    // Guides.
    static void DrawArc(float startAngle, float endAngle, Vector3 center, float radius, float degPerPoint);
    static void DrawArc3D(float yStart, float yEnd, float startAngle, float endAngle, Vector3 pos, float innerRadius,
                          float outerRadius, float angleDegreesPerPoint);

    ENGINE_CLASS(GenerateArcModel, ArcModelBase)
};

/// A thick arc for animating: it keeps its mesh and its memory. It has one point fewer along each edge.
class GenerateArcModel2 : public ArcModelBase {
public:
    void Generate();

private:
    float _lastAngleDegreesPerPoint = -1;
    bool _lastGenerateCaps = false;
    engine::Ref<engine::Mesh> _mesh;
    MeshBuilder _builder;

    ENGINE_CLASS(GenerateArcModel2, ArcModelBase)
};

}  // namespace vantric
