/*
 * Shapes a thick piece of a ring from four circular arcs, one for each pairing of radius and
 * height. Build samples each arc into two rows of vertices, so that the two faces meeting there
 * keep separate normals, and joins pairs of rows into the bottom, walls and top. One component
 * gives its filter a new mesh on each successful run, while the other refills a builder and mesh
 * that it keeps. Both leave the shown mesh alone when Build refuses, and update the collider last.
 * The static functions use the same arcs to return bare points or draw guides.
 */
#include "geometry/meshes/arc_models.h"

#include "engine/render/guides.h"

namespace vantric {
namespace {

using engine::Vector3;

// These values are indices: `Rows` has two entries for each edge in this order, so `row / 2` finds
// the edge. `EdgesOf` and `CapUvs` must keep the same order.
enum Edge { OuterLow, InnerLow, OuterHigh, InnerHigh, EdgeCount };
using Edges = std::array<Arc, EdgeCount>;

/// Each edge gives a row of vertices to both faces that meet in it.
struct Row {
    // How much of the normal points up, and away from the axis.
    float Upward;
    float Outward;
    float V;
};
// V runs once round the cross-section: the bottom takes 0 to 0.25, the inner wall goes on to 0.5,
// the top to 0.75 and the outer wall to 1. The lower outer edge is the seam, so its two rows hold
// 0 and 1.
constexpr Row Rows[2 * EdgeCount] = {{-1, 0, 0},    {0, 1, 1},     {-1, 0, 0.25f}, {0, -1, 0.25f},
                                     {0, 1, 0.75f}, {1, 0, 0.75f}, {0, -1, 0.5f},  {1, 0, 0.5f}};
/// The rows of the bottom, the outer wall, the inner wall and the top.
constexpr std::pair<int, int> Faces[] = {{0, 2}, {4, 1}, {3, 6}, {7, 5}};
constexpr engine::Vector2 CapUvs[EdgeCount] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// The span loses its sign here, so angles 60 and 0 cover 60 to 120, not 0 to 60.
Arc ArcOf(float startAngle, float endAngle, Vector3 center, float radius) {
    return Arc::InXZ(center, radius, startAngle, std::abs(endAngle - startAngle));
}

Edges EdgesOf(float yStart, float yEnd, float startAngle, float endAngle, Vector3 center, float inner, float outer) {
    const auto edge = [&](float y, float radius) {
        return ArcOf(startAngle, endAngle, center + Vector3::Up * y, radius);
    };
    return {edge(yStart, outer), edge(yStart, inner), edge(yEnd, outer), edge(yEnd, inner)};
}

std::vector<Vector3> RowsOf(const Edges& edges, int pointCount) {
    std::vector<Vector3> vertices;
    for (int row = 0; row < std::ssize(Rows); ++row) edges[row / 2].AppendTo(vertices, pointCount);
    return vertices;
}

// Steps need one point more than their number: 60 degrees at 4 make 15 steps and 16 points. The
// addition saturates so that a huge count cannot wrap to a negative one.
int PointCountFor(float startAngle, float endAngle, float degPerPoint) {
    return engine::SaturatingAdd(ArcModelBase::GetCountForAngles(startAngle, endAngle, degPerPoint), 1);
}

void AddCap(MeshBuilder& builder, const Edges& edges, bool isStart) {
    const int first = builder.VertexCount();
    for (int edge = 0; edge < EdgeCount; ++edge) {
        const Vector3 corner = edges[edge].At(isStart ? 0 : 1);
        builder.AddVertex(corner, CapUvs[edge], Cross(corner.Normalized(), isStart ? Vector3::Down : Vector3::Up));
    }
    // The two middle corners change places between the ends, which reverses the winding so that
    // the caps face opposite ways.
    builder.AddQuad(first + OuterLow, first + (isStart ? InnerLow : OuterHigh),
                    first + (isStart ? OuterHigh : InnerLow), first + InnerHigh);
}

}  // namespace

ENGINE_DESCRIBE(ArcModelBase, YStart, YEnd, InnerRadius, OuterRadius, AngleDegreesPerPoint, StartAngle, EndAngle,
                GenerateCaps, GenerateUV, ENGINE_OWN(MeshFilter), MeshCollider, CopyMeshToCollider, GetCountForAngles)
ENGINE_DESCRIBE(GenerateArcModel, Generate)
ENGINE_DESCRIBE(GenerateArcModel2, Generate)

int ArcModelBase::GetCountForAngles(float startAngle, float endAngle, float degPerPoint) {
    // Rounding up keeps each step within `degPerPoint`: 61 degrees at 4 give 15.25, hence 16
    // steps. A step of zero or less gives 0 instead of a division by zero.
    return degPerPoint > 0 ? engine::CeilToInt(std::abs(endAngle - startAngle) / degPerPoint) : 0;
}

bool ArcModelBase::Build(MeshBuilder& builder, int pointCount) const {
    if (!CheckCount(pointCount, 2, "The arc's number of points", this)) return false;
    const Edges edges = EdgesOf(YStart, YEnd, StartAngle, EndAngle, {}, InnerRadius, OuterRadius);
    builder.Clear();
    for (int row = 0; row < std::ssize(Rows); ++row) {
        for (int i = 0; i < pointCount; ++i) {
            const float u = SampleFraction(i, pointCount);
            const Vector3 point = edges[row / 2].At(u);
            // The arcs are centred on the y axis here, so a point without its height points
            // straight away from that axis. An `Outward` of -1 turns this towards the axis for the
            // inner wall.
            const Vector3 normal = Vector3::Up * Rows[row].Upward + point.WithY(0).Normalized() * Rows[row].Outward;
            builder.AddVertex(point, {u, Rows[row].V}, normal);
        }
    }
    // Row r starts at vertex `r * pointCount`, which holds because the builder was cleared and the
    // caps come later.
    for (const auto& [upper, lower] : Faces) builder.AddStrip(upper * pointCount, lower * pointCount, pointCount);
    if (GenerateCaps) {
        AddCap(builder, edges, true);
        AddCap(builder, edges, false);
    }
    if (!GenerateUV) builder.Uvs.clear();
    return true;
}

void GenerateArcModel::Generate() {
    MeshBuilder builder;
    if (!Build(builder, PointCountFor(StartAngle, EndAngle, AngleDegreesPerPoint))) return;
    ReplaceMesh(*MeshFilter, builder.Build());
    CopyMeshToCollider();
}

std::vector<Vector3> GenerateArcModel::GetArcVertices(float startAngle, float endAngle, Vector3 center, float radius,
                                                      float degPerPoint) {
    return ArcOf(startAngle, endAngle, center, radius).Points(PointCountFor(startAngle, endAngle, degPerPoint));
}

void GenerateArcModel::GetArcVertices(std::vector<Vector3>& vertices, int startIndex, int count, float startAngle,
                                      float endAngle, Vector3 center, float radius) {
    const Arc arc = ArcOf(startAngle, endAngle, center, radius);
    for (int i = 0; i < count; ++i) {
        const size_t place = static_cast<size_t>(startIndex) + i;
        // Both writes are checked, so a short list throws part of the way through: with 6 places,
        // start 0 and count 4, five values are written before index 6 fails. A negative start
        // becomes a huge index and throws too.
        vertices.at(place) = arc.At(SampleFraction(i, count));
        vertices.at(place + count) = vertices[place];
    }
}

std::vector<Vector3> GenerateArcModel::GetArc3DVertices(float yStart, float yEnd, float startAngle, float endAngle,
                                                        Vector3 pos, float innerRadius, float outerRadius,
                                                        float angleDegreesPerPoint) {
    return RowsOf(EdgesOf(yStart, yEnd, startAngle, endAngle, pos, innerRadius, outerRadius),
                  PointCountFor(startAngle, endAngle, angleDegreesPerPoint));
}

void GenerateArcModel::GetArc3DVertices(std::vector<Vector3>& vertices, float yStart, float yEnd, float startAngle,
                                        float endAngle, Vector3 pos, float innerRadius, float outerRadius,
                                        float angleDegreesPerPoint) {
    const int pointCount = GetCountForAngles(startAngle, endAngle, angleDegreesPerPoint);
    // Eight rows are needed, so 60 degrees at 4 take 8 * 15 = 120 places. Entries beyond those
    // stay as they were.
    if (std::ssize(vertices) < std::ssize(Rows) * pointCount) throw engine::Error("the list is too short for the arc");
    const Edges edges = EdgesOf(yStart, yEnd, startAngle, endAngle, pos, innerRadius, outerRadius);
    std::ranges::copy(RowsOf(edges, pointCount), vertices.begin());
}

void GenerateArcModel::DrawArc(float startAngle, float endAngle, Vector3 center, float radius, float degPerPoint) {
    engine::Guides::Polyline(GetArcVertices(startAngle, endAngle, center, radius, degPerPoint));
}

void GenerateArcModel::DrawArc3D(float yStart, float yEnd, float startAngle, float endAngle, Vector3 pos,
                                 float innerRadius, float outerRadius, float angleDegreesPerPoint) {
    const Edges edges = EdgesOf(yStart, yEnd, startAngle, endAngle, pos, innerRadius, outerRadius);
    for (const Arc& edge : edges) {
        engine::Guides::Polyline(edge.Points(PointCountFor(startAngle, endAngle, angleDegreesPerPoint)));
    }
    for (const float end : {0.f, 1.f}) {
        // The corners go round the rectangle and back to the first, since the order of the enum
        // would cross it diagonally.
        engine::Guides::Polyline(std::array{edges[OuterLow].At(end), edges[InnerLow].At(end), edges[InnerHigh].At(end),
                                            edges[OuterHigh].At(end), edges[OuterLow].At(end)});
    }
}

void GenerateArcModel2::Generate() {
    if (!Build(_builder, GetCountForAngles(StartAngle, EndAngle, AngleDegreesPerPoint))) return;
    // `_lastAngleDegreesPerPoint` starts at -1, which no step that passes Build can equal, so the
    // first successful run comes through here. Later, changed angles, heights or radii alone keep
    // the mesh.
    if (GenerateCaps != _lastGenerateCaps || AngleDegreesPerPoint != _lastAngleDegreesPerPoint) {
        _lastGenerateCaps = GenerateCaps;
        _lastAngleDegreesPerPoint = AngleDegreesPerPoint;
        ReplaceMesh(*MeshFilter, nullptr);
        _mesh = nullptr;
    }
    _builder.WriteTo(KeptMesh(_mesh, *MeshFilter));
    MeshFilter->SetSharedMesh(_mesh);
    CopyMeshToCollider();
}

}  // namespace vantric
