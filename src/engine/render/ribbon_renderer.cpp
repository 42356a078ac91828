/*
 * Builds a flat band of quads along a path of points. `RefreshPath` has the subclass trace its
 * points and merges those that coincide; bounds and drawing both call it first, since the path is
 * only scratch space. A line traces its given positions, while a trail traces the points it lays
 * after a frame, newest first.
 */
#include "engine/render/ribbon_renderer.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

/// A sharp corner reaches out no further than this many half widths.
constexpr float LongestMitre = 2;

}  // namespace

ENGINE_DESCRIBE(RibbonRenderer, WidthCurve, WidthMultiplier, ColorGradient, Alignment, TextureMode, StartWidth,
                EndWidth, StartColor, EndColor)
ENGINE_DESCRIBE(LineRenderer, Positions, UseWorldSpace, Loop, PositionCount, ENGINE_OVERLOAD(GetPosition, int),
                SetPosition)
ENGINE_DESCRIBE(TrailRenderer, Time, MinVertexDistance, Emitting, PositionCount, Clear)

Bounds RibbonRenderer::WorldBounds() const {
    RefreshPath();
    Bounds bounds{_path.empty() ? GetTransform().Position() : _path[0], {}};
    for (const Vector3 point : _path) bounds.Include(point);
    float widest = 0;
    for (const Curve::Key& key : WidthCurve.Keys()) widest = std::max(widest, std::abs(key.Value * WidthMultiplier));
    // A corner reaches out two half widths: at a width of 1 that is 1 to either side, so 2 is
    // added in all.
    bounds.Size += Vector3::One * widest * LongestMitre;
    return bounds;
}

void RibbonRenderer::Draw(DrawList& list) {
    RefreshPath();
    // Points left in the path lie apart, so with two of them `length` is above zero and can be
    // divided by.
    if (_path.size() < 2) return;
    const float length = PathLength(_path);

    _vertices.clear();
    float travelled = 0;
    for (size_t i = 0; i < _path.size(); ++i) {
        if (i > 0) travelled += Distance(_path[i - 1], _path[i]);
        const float share = travelled / length;
        const Vector3 side = SideAt(i, list.Viewer()) * (WidthAt(share) / 2);
        const Color color = ColorGradient.Evaluate(share) * Tint;
        const float u = TextureMode == RibbonTextureMode::Tile ? travelled : share;
        const DrawVertex upper{_path[i] + side, color, {u, 1}};
        const DrawVertex lower{_path[i] - side, color, {u, 0}};
        // A point closes the quad behind it and opens the one ahead, so three points give 2 + 4 +
        // 2 = 8 vertices.
        if (i > 0) _vertices.insert(_vertices.end(), {upper, lower});
        if (i + 1 < _path.size()) _vertices.insert(_vertices.end(), {lower, upper});
    }
    list.Add({.Vertices = _vertices, .Material = SharedMaterial().Get()});
}

void RibbonRenderer::SetEndWidths(float start, float end) {
    // The multiplier is divided by below. At 2, ends of 1 and 3 become keys of 0.5 and 1.5, which
    // `WidthAt` multiplies back.
    if (WidthMultiplier == 0) WidthMultiplier = 1;
    WidthCurve = Curve::Linear(0, start / WidthMultiplier, 1, end / WidthMultiplier);
}

void RibbonRenderer::RefreshPath() const {
    _path.clear();
    TracePath(_path);
    const auto coincide = [](Vector3 a, Vector3 b) { return Distance(a, b) <= MinimumLength; };
    _path.erase(std::unique(_path.begin(), _path.end(), coincide), _path.end());
}

Vector3 RibbonRenderer::SideAt(size_t index, const Camera& viewer) const {
    const size_t last = _path.size() - 1;
    const bool isRing = _path[0] == _path[last];
    const Vector3 point = _path[index];
    // The last point of a ring repeats the first, so the neighbour across the seam is one further
    // in. Both ends then get the same side and the seam closes.
    const Vector3 before = index > 0 ? _path[index - 1] : isRing ? _path[last - 1] : point;
    const Vector3 after = index < last ? _path[index + 1] : isRing ? _path[1] : point;

    const Transform& eye = viewer.GetTransform();
    const Vector3 sight = viewer.Orthographic ? eye.Forward() : point - eye.Position();
    const Vector3 facing = Alignment == RibbonAlignment::View ? sight : GetTransform().Forward();
    const Vector3 arriving = Cross(facing, point - before).Normalized();
    const Vector3 leaving = Cross(facing, after - point).Normalized();
    const Vector3 side = (arriving + leaving).Normalized();
    // In a right-angled corner `side` is 45 degrees from both directions, so it is divided by 0.71
    // and becomes 1.41 long. The floor of 1/2 keeps a hairpin from shooting out.
    return side / std::max({Dot(side, arriving), Dot(side, leaving), 1 / LongestMitre});
}

void LineRenderer::TracePath(std::vector<Vector3>& path) const {
    for (const Vector3 point : Positions) path.push_back(UseWorldSpace ? point : GetTransform().TransformPoint(point));
    if (Loop && path.size() > 2) path.push_back(path.front());
}

void TrailRenderer::AddPosition(Vector3 position) {
    _points.push_back({position, engine::Time::Now()});
}

void TrailRenderer::AfterFrame() {
    const float now = engine::Time::Now();
    // Expiring comes first, so that a trail whose points have all run out starts again at the
    // object's present place.
    std::erase_if(_points, [&](const Point& point) { return now - point.Birth > Time; });
    const Vector3 position = GetTransform().Position();
    if (Emitting && (_points.empty() || Distance(_points.back().Position, position) > MinVertexDistance)) {
        _points.push_back({position, now});
    }
}

void TrailRenderer::WhenDisabled() {
    RibbonRenderer::WhenDisabled();
    // Else a trail enabled again elsewhere would reach back to its old place.
    Clear();
}

void TrailRenderer::TracePath(std::vector<Vector3>& path) const {
    // Joins the band to the object, which may have moved on since the last point was laid.
    if (Emitting) path.push_back(GetTransform().Position());
    for (size_t i = _points.size(); i-- > 0;) path.push_back(_points[i].Position);
}

}  // namespace engine
