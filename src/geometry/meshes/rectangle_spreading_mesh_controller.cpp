/*
 * Builds a slab over a rectangular outline and lets a brush move the outline's points towards a
 * second rectangle of limits. GenerateMesh samples both rectangles with the same number of points,
 * so that equal indices form a pair, which UpdateMesh relies on. A drag becomes a direction,
 * FindSpreadPosition turns that into a brush position, and UpdateMesh moves the points within the
 * brush's reach. If any of them moved, RegenerateMesh writes the top and the wall into the kept
 * mesh again. GenerateMesh has to come first, as the other steps work on its outline.
 */
#include "geometry/meshes/rectangle_spreading_mesh_controller.h"

namespace vantric {
namespace {

using engine::Vector3;

constexpr float GuideRadius = 0.025f;

std::vector<Vector3> RectangleOutline(Vector3 center, Vector3 extents, int perSide) {
    // The first corner is repeated to close the ring. All have y = 0, so the outline stays at the
    // centre's height whatever the extents' y.
    constexpr Vector3 Corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}};
    std::vector<Vector3> outline;
    for (int side = 0; side + 1 < std::ssize(Corners); ++side) {
        for (int i = 0; i < perSide; ++i) {
            const Vector3 onSquare = Lerp(Corners[side], Corners[side + 1], SampleFraction(i, perSide));
            outline.push_back(center + Scale(onSquare, extents));
        }
    }
    return outline;
}

/// The outline point at `index`, or one beside it that lags behind.
Vector3 NearestAround(PointSpan outline, int index) {
    const int count = static_cast<int>(outline.size());
    // Wrapping makes the first and last points neighbours, and dropping y compares distances on
    // the ground only.
    const auto at = [&](int offset) { return outline[engine::WrapIndex(index + offset, count)].WithY(0); };
    const auto isNearer = [](Vector3 a, Vector3 b) { return a.LengthSquared() < b.LengthSquared(); };
    // `std::min` returns the first of equals, so the point at `index` wins a tie.
    return std::min({at(0), at(1), at(-1)}, isNearer);
}

}  // namespace

ENGINE_DESCRIBE(RectangleSpreadingMeshController, ENGINE_OWN(MyMeshFilter), Height, LocalExtentLimits, MyMesh,
                DebugLocalCenter, DebugLocalExtents, DebugVerticesPerSide, DebugBrushRadius, DebugBrushStrength,
                DebugBrushAnimationCurveFalloff, DebugSpreadDirection, CurrentJoystickType,
                JoystickClosestVertexByAngleDistanceReduction, JoystickClosestVertexByDistanceWithinAngleRange,
                GenerateMesh, GenerateMeshWithDefaultParameters, RegenerateMesh, ClearMesh, UpdateMesh,
                ENGINE_OVERLOAD(UpdateMeshWithDefaultParameters, Vector3),
                ENGINE_OVERLOAD(UpdateMeshWithDefaultParameters, Vector3, Vector3))

void RectangleSpreadingMeshController::GenerateMesh(Vector3 localCenter, Vector3 localExtents, int verticesPerSide) {
    // Raised before the check, so a count below 2 is corrected rather than refused. A side needs
    // two points to have a segment.
    verticesPerSide = std::max(verticesPerSide, 2);
    if (!CheckCount(verticesPerSide, 2, "The number of points a side", this)) return;
    _localCenter = localCenter;
    _localExtents = localExtents;
    _verticesPerSide = verticesPerSide;
    _implicitVertices = RectangleOutline(localCenter, localExtents, verticesPerSide);
    _implicitVerticesLimits = RectangleOutline(localCenter, LocalExtentLimits, verticesPerSide);
    RegenerateMesh();
}

void RectangleSpreadingMeshController::GenerateMeshWithDefaultParameters() {
    GenerateMesh(DebugLocalCenter, DebugLocalExtents, DebugVerticesPerSide);
}

void RectangleSpreadingMeshController::RegenerateMesh() {
    // `Uvs` is left alone, so that the size test below can tell whether the mapping still fits.
    // `Normals` is never filled here, so WriteTo works the normals out for each new shape.
    _builder.Vertices.clear();
    _builder.Indices.clear();
    AddTop();
    AddWall();
    // Mapped once, the texture stretches as the slab spreads.
    if (_builder.Uvs.size() != _builder.Vertices.size()) MapTexture();
    _builder.WriteTo(KeptMesh(_mesh, *MyMeshFilter));
}

void RectangleSpreadingMeshController::ClearMesh() {
    // The field is emptied as well, so the next RegenerateMesh has KeptMesh make a new mesh.
    // Clearing the builder drops `Uvs`, which makes the texture be mapped afresh. The outline
    // itself stays.
    engine::Destroy(std::exchange(_mesh, nullptr));
    _builder.Clear();
}

void RectangleSpreadingMeshController::UpdateMesh(Vector3 localSpreadPosition, float brushRadius, float brushStrength,
                                                  const engine::Curve& brushFalloffCurve) {
    const float radiusSquared = brushRadius * brushRadius;
    bool hasMoved = false;
    for (size_t i = 0; i < _implicitVertices.size(); ++i) {
        Vector3& point = _implicitVertices[i];
        const Vector3 fromBrush = point - localSpreadPosition;
        // The negated comparison also skips a point whose distance is NaN. A point already at its
        // limit needs no further work.
        if (!(fromBrush.LengthSquared() <= radiusSquared) || point == _implicitVerticesLimits[i]) continue;
        const float falloff = brushFalloffCurve.Evaluate(radiusSquared > 0 ? fromBrush.Length() / radiusSquared : 0);
        const Vector3 moved = MoveTowards(point, _implicitVerticesLimits[i], falloff * brushStrength);
        // The old position comes back for comparison, so a brush that reaches points without
        // shifting them causes no rebuild.
        if (std::exchange(point, moved) != moved) hasMoved = true;
    }
    if (!hasMoved) return;
    // Once all points are at their limits the loop skips them and the return above is taken, so
    // the event does not repeat until the outline changes. Listeners run before the rebuild and
    // still find the previous mesh.
    if (_implicitVertices == _implicitVerticesLimits) OnAllVerticesMovedToLimit.Invoke();
    RegenerateMesh();
}

void RectangleSpreadingMeshController::UpdateMeshWithDefaultParameters(Vector3 localSpreadPosition) {
    UpdateMesh(localSpreadPosition, DebugBrushRadius, DebugBrushStrength, DebugBrushAnimationCurveFalloff);
}

void RectangleSpreadingMeshController::UpdateMeshWithDefaultParameters(Vector3 currentPosition, Vector3 pressPosition) {
    // y is dropped after normalizing, so a drag with a vertical part gives a vector shorter than
    // 1. FindSpreadPosition uses its direction only.
    DebugSpreadDirection = (currentPosition - pressPosition).Normalized().WithY(0);
    const Vector3 above = GetTransform().Position() + Vector3::Up;
    engine::Guides::Line(above, above + DebugSpreadDirection, engine::Color::Red, 1);
    if (const auto position = FindSpreadPosition()) UpdateMeshWithDefaultParameters(*position);
}

template <class Visit>
void RectangleSpreadingMeshController::ForEachSegment(Visit visit) const {
    for (int i = 0; i < std::ssize(_implicitVertices); ++i) {
        // Skips the pair that runs from one side's last point to the next side's first: with 3
        // points a side it visits 0, 1, 3, 4, 6, 7, 9 and 10. Before GenerateMesh there are no
        // points, so the remainder by `_verticesPerSide` is not taken.
        if ((i + 1) % _verticesPerSide != 0) visit(i);
    }
}

void RectangleSpreadingMeshController::AddTop() {
    _builder.Vertices.push_back(_localCenter + Vector3::Up * Height);
    _builder.AddVertices(_implicitVertices, Vector3::Up * Height);
    // Vertex 0 is the centre of the fan, so outline point i is vertex i + 1. These fixed indices
    // need AddTop to run on an empty builder, ahead of AddWall.
    ForEachSegment([this](int start) { _builder.AddTriangle(0, start + 2, start + 1); });
}

void RectangleSpreadingMeshController::AddWall() {
    const int first = _builder.VertexCount();
    for (const Vector3 rise : {Vector3::Zero, Vector3::Up * Height}) {
        // The wall has its own two vertices for each segment and height, so its normals stay apart
        // from the top's. The whole lower row is added before the upper one.
        ForEachSegment([&](int start) { _builder.AddVertices(PointSpan(_implicitVertices).subspan(start, 2), rise); });
    }
    const int rowLength = (_builder.VertexCount() - first) / 2;
    // With 3 points a side, `first` is 13 and a row holds 16 vertices, so the first quad joins 13
    // and 14 to 29 and 30.
    for (int low = first; low < first + rowLength; low += 2) _builder.AddRungs(low, low + rowLength, 2);
}

void RectangleSpreadingMeshController::MapTexture() {
    const Vector3 min = _localCenter - _localExtents;
    const Vector3 max = _localCenter + _localExtents;
    // The order follows AddTop: the centre, then the outline. With the centre at 0 and an extent
    // of 2, a point at x = 1 gets (1 + 2) / 4 = 0.75.
    _builder.Uvs = {engine::Vector2::One / 2};
    for (const Vector3 point : _implicitVertices) {
        _builder.Uvs.push_back(
            {engine::InverseLerp(min.x, max.x, point.x), engine::InverseLerp(min.z, max.z, point.z)});
    }
    // The wall's vertices get default coordinates; the sizes must match, or RegenerateMesh would
    // map again each time.
    _builder.Uvs.resize(_builder.Vertices.size());
}

std::optional<Vector3> RectangleSpreadingMeshController::FindSpreadPosition() const {
    if (_implicitVertices.empty()) return {};
    // Angles are taken on the ground around the local origin, as are the distances below.
    const auto angleOf = [this](Vector3 point) { return Angle(point.WithY(0), DebugSpreadDirection); };
    const auto ahead = std::ranges::min_element(_implicitVertices, {}, angleOf);
    Vector3 target = ahead->WithY(0);
    if (CurrentJoystickType == JoystickType::ClosestVertexByAngle_ClosestNeighbourByDistance) {
        target = NearestAround(_implicitVertices, static_cast<int>(ahead - _implicitVertices.begin()));
    }
    float distance = target.Length();
    if (CurrentJoystickType == JoystickType::ClosestVertexByDistanceWithinAngle) {
        const float window = JoystickClosestVertexByDistanceWithinAngleRange;
        // `ahead` has the smallest angle, so if it is outside the window, no other point can be
        // inside.
        if (angleOf(target) > window) return {};
        for (const Vector3 point : _implicitVertices) {
            // Only the distance follows the nearest point in the window; the direction remains
            // that of `ahead`.
            if (angleOf(point) <= window) distance = std::min(distance, point.XZ().Length());
        }
    }
    // A distance of 5 and a reduction of 1 put the brush 4 from the origin, at the height of the
    // outline's centre.
    return (target.Normalized() * (distance - JoystickClosestVertexByAngleDistanceReduction)).WithY(_localCenter.y);
}

void RectangleSpreadingMeshController::DrawGuides(bool /*isSelected*/) {
    const auto draw = [this](PointSpan points, engine::Color pointColor) {
        const auto inWorld = [&](int index) { return GetTransform().TransformPoint(points[index]); };
        // ForEachSegment counts over `_implicitVertices`, which suits both calls because the two
        // outlines are equally long.
        ForEachSegment([&](int i) { engine::Guides::Line(inWorld(i), inWorld(i + 1), engine::Color::White); });
        const engine::GuideColor color(pointColor);
        for (int i = 0; i < std::ssize(points); ++i) engine::Guides::WireSphere(inWorld(i), GuideRadius);
    };
    draw(_implicitVertices, engine::Color::Red);
    draw(_implicitVerticesLimits, engine::Color::Blue);
}

}  // namespace vantric
