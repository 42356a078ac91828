/*
 * Builds the meshes of simple shapes out of grids of points. Round shapes are outlines turned
 * about the Y axis, and boxes are six sides whose rims may curve; `Surface` gathers the points and
 * triangles of both. `Build` makes most shapes at a standard size and stretches them as it appends
 * them to the mesh. The rounded box is built at its real size instead, so that its rounding stays
 * even.
 */
#include "engine/render/shape_mesh.h"

#include <numeric>

namespace engine {
namespace {

constexpr int MostSegments = 256;

struct SurfacePoint {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
};

/// A point of the outline that is turned about the Y axis: x is the distance from the axis.
struct ProfilePoint {
    Vector2 Position;
    Vector2 Normal;
};

/// Gathers the patches of a shape.
class Surface {
public:
    /// Seen from the front, columns run to the right and rows upward. Triangles without an area are left out.
    template <class PointAt>
    void AddGrid(int columns, int rows, PointAt pointAt) {
        // Indices count on from the points already there. Patches share no points, so normals may
        // break where two of them meet.
        const int first = static_cast<int>(_points.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) _points.push_back(pointAt(column, row));
        }
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                const int corner = first + row * columns + column;
                // With three columns the first cell gives 0, 3, 4 and 0, 4, 1, both clockwise from
                // the front. Another order would turn the face away.
                AddTriangle({corner, corner + columns, corner + columns + 1});
                AddTriangle({corner, corner + columns + 1, corner + 1});
            }
        }
    }

    void AddLathe(const std::vector<ProfilePoint>& profile, int segments) {
        const int rows = static_cast<int>(profile.size());
        AddGrid(segments + 1, rows, [&](int column, int row) {
            // The last column wraps to angle 0 and so lands exactly on the first, without a crack.
            // It is still a column of its own, because its u is 1 and not 0.
            const float angle = 2 * Pi * (column % segments) / segments;
            const auto turn = [&](Vector2 v) { return Vector3{-v.x * std::sin(angle), v.y, v.x * std::cos(angle)}; };
            // The profile needs at least two points, as v divides by `rows - 1`.
            const Vector2 uv{static_cast<float>(column) / segments, static_cast<float>(row) / (rows - 1)};
            return SurfacePoint{turn(profile[row].Position), turn(profile[row].Normal), uv};
        });
    }

    void WriteTo(Mesh& mesh, bool isFlat) {
        // Once no two triangles share a point, the normals recalculated below cannot be smoothed
        // across an edge.
        if (isFlat) SeparateTriangles();
        mesh.Clear();
        mesh.SetVertices(Channel(&SurfacePoint::Position));
        mesh.SetNormals(Channel(&SurfacePoint::Normal));
        mesh.SetUvs(Channel(&SurfacePoint::Uv));
        mesh.SetTriangles(_indices);
        if (isFlat) mesh.RecalculateNormals();
    }

private:
    void AddTriangle(std::array<int, 3> corners) {
        const Vector3 first = _points[corners[0]].Position;
        const Vector3 area = Cross(_points[corners[1]].Position - first, _points[corners[2]].Position - first);
        // At a pole a whole row falls on one point, so one of the two triangles in a cell
        // collapses.
        if (area.LengthSquared() > 0) _indices.insert(_indices.end(), corners.begin(), corners.end());
    }

    void SeparateTriangles() {
        std::vector<SurfacePoint> corners;
        for (const int index : _indices) corners.push_back(_points[index]);
        _points = std::move(corners);
        std::iota(_indices.begin(), _indices.end(), 0);
    }

    template <class T>
    std::vector<T> Channel(T SurfacePoint::*member) const {
        std::vector<T> channel;
        for (const SurfacePoint& point : _points) channel.push_back(point.*member);
        return channel;
    }

    std::vector<SurfacePoint> _points;
    std::vector<int> _indices;
};

/// One side of a box whose edges are rounded in `steps` on this side and as many on the next.
void AddBoxSide(Surface& surface, Vector3 normal, Vector3 size, float radius, int steps) {
    // The top and bottom need another up: a cross product of parallel vectors is zero.
    const Vector3 up = normal.y == 0 ? Vector3::Up : Vector3::Forward;
    const Vector3 right = Cross(normal, up);
    // Half the size of the box inside the rounding: a side of 2 with a radius of 0.25 leaves 0.75.
    const Vector3 core = size / 2 - Vector3::One * radius;
    const auto sideOf = [&](int line) { return line > steps ? 1.f : -1.f; };
    const auto leanOf = [&](int line) {
        const int fromFlat = line > steps ? line - steps - 1 : steps - line;
        // The rim leans by exactly 1, not by a rounded tangent, so that neighbouring sides meet in
        // the same points. Without steps the lean is 0, which also avoids dividing by zero.
        return sideOf(line) * (fromFlat == steps ? std::min(steps, 1) : std::tan(Pi / 4 * fromFlat / steps));
    };
    surface.AddGrid(2 * steps + 2, 2 * steps + 2, [&](int column, int row) {
        const Vector3 outward = (normal + right * leanOf(column) + up * leanOf(row)).Normalized();
        // A corner of the core, pushed out by the radius.
        const Vector3 position = Scale(normal + right * sideOf(column) + up * sideOf(row), core) + outward * radius;
        const Vector3 share = Unscale(position, size);
        return SurfacePoint{position, outward, {Dot(share, right) + 0.5f, Dot(share, up) + 0.5f}};
    });
}

void AddBox(Surface& surface, Vector3 size, float radius, int segments) {
    // A radius beyond half the shortest side would turn the core inside out.
    const float fittingRadius = Clamp(radius, 0, std::min({size.x, size.y, size.z}) / 2);
    // Two sides share the quarter turn of an edge: 32 segments give 4 steps on each, 8 together.
    const int steps = fittingRadius > 0 ? std::max(segments / 8, 1) : 0;
    for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
        AddBoxSide(surface, axis, size, fittingRadius, steps);
        AddBoxSide(surface, -axis, size, fittingRadius, steps);
    }
}

/// Two half spheres, `gap` apart.
void AddCapsule(Surface& surface, float gap, int segments) {
    // Steps from equator to pole, rounded to the nearest quarter of the segments: 30 gives 8.
    const int steps = std::max((segments + 2) / 4, 1);
    std::vector<ProfilePoint> profile;
    const auto addRing = [&](int step, float lift) {
        const float angle = Pi / 2 * step / steps;
        // The cosine of a quarter turn is not exactly 0 in floats, and `AddTriangle` drops pole
        // triangles only if their area is exactly 0.
        const Vector2 normal{std::abs(step) == steps ? 0 : std::cos(angle), std::sin(angle)};
        profile.push_back({normal / 2 + Vector2{0, lift}, normal});
    };
    for (int step = -steps; step <= 0; ++step) addRing(step, -gap / 2);
    // Without a gap the halves share the equator's ring, so the upper one starts a step later.
    // With a gap the ring is there twice, and the lathe joins the two into a straight wall.
    for (int step = gap > 0 ? 0 : 1; step <= steps; ++step) addRing(step, gap / 2);
    surface.AddLathe(profile, segments);
}

void AddCylinder(Surface& surface, float height, float taper, int segments) {
    const Vector2 bottom{0.5f, -height / 2};
    const Vector2 top{taper / 2, height / 2};
    // At right angles to the wall: a cone of height 1 gives (1, 0.5) before normalizing.
    const Vector2 outward = Vector2{height, bottom.x - top.x}.Normalized();
    // Profiles run up the outline, out from the axis and back to it, which keeps the faces
    // outward. The caps repeat the rim with their own normals, so it stays sharp.
    surface.AddLathe({{{0, bottom.y}, Vector2::Down}, {bottom, Vector2::Down}}, segments);
    surface.AddLathe({{bottom, outward}, {top, outward}}, segments);
    if (taper > 0) surface.AddLathe({{top, Vector2::Up}, {{0, top.y}, Vector2::Up}}, segments);
}

}  // namespace

ENGINE_DESCRIBE(ShapeMesh, Shape, Segments, Flat, Size, Radius, Taper)

Ref<Mesh> BuiltInMesh(Shape shape) {
    // Indexed by the value of `Shape`, so the order must match the enum.
    static constexpr std::array names{"common/meshes/box",        "common/meshes/sphere", "common/meshes/capsule",
                                      "common/meshes/cylinder",   "common/meshes/cone",   "common/meshes/quad",
                                      "common/meshes/rounded_box"};
    return Content::Load<Mesh>(names.at(static_cast<size_t>(shape)));
}

void ShapeMesh::Build() {
    // Thrown before `Clear`, so a bad count leaves the present mesh as it was.
    if (Segments < 3 || Segments > MostSegments) throw DataError(Format("Segments must be 3 to {0}", MostSegments));
    Surface surface;
    Vector3 stretch = Size;
    switch (Shape) {
        case engine::Shape::Box: AddBox(surface, Vector3::One, 0, Segments); break;
        case engine::Shape::Sphere: AddCapsule(surface, 0, Segments); break;
        case engine::Shape::Cylinder: AddCylinder(surface, 2, Taper, Segments); break;
        case engine::Shape::Cone: AddCylinder(surface, 1, 0, Segments); break;
        case engine::Shape::Quad: AddBoxSide(surface, Vector3::Back, {1, 1, 0}, 0, 0); break;
        case engine::Shape::Capsule:
            // The height of both caps together, which must not exceed the whole height of `2 *
            // Size.y`. Size (1, 1, 1) gives caps of 1 and a gap of 1, so 2 in all; size (1, 0.25,
            // 1) gives 0.5 and no gap, a flattened sphere.
            stretch.y = std::min({Size.x, Size.z, 2 * Size.y});
            AddCapsule(surface, stretch.y > 0 ? 2 * Size.y / stretch.y - 1 : 0, Segments);
            break;
        case engine::Shape::RoundedBox:
            stretch = Vector3::One;
            // A negative size would leave no valid range to clamp the radius to.
            AddBox(surface, Abs(Size), Radius, Segments);
            break;
    }
    Mesh unstretched;
    surface.WriteTo(unstretched, Flat);
    Clear();
    Append(unstretched, Matrix4::FromPose({}, {}, stretch));
}

}  // namespace engine
