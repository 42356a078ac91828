/*
 * Builds Bullet shapes from plain measures and answers distance, overlap and cast queries on them.
 * A Shape is one convex shape or a triangle mesh, and ForEachConvexPart hides the difference by
 * handing out nearby triangles as convex parts. Points and rays enter a shape's own space through
 * the inverse of Pose, and results return through Pose. Sphere tests and sphere casts rest on
 * GapToConvex, which measures from the core and takes off the margin. _current stays null when a
 * Make method finds nothing usable, and the queries need it to be set.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

constexpr float SmallestMeasure = 1e-4f;
/// Hulls and triangles wear a skin, so that resting on them needs no search for the depth of a penetration.
constexpr float Skin = 0.005f;
constexpr float CastTolerance = 1e-4f;
constexpr int MostCastRounds = 48;

// Drops the sign and keeps the size off zero: -2 becomes 2, and 0 becomes 0.0001.
float Usable(float measure) {
    return Clamp(std::abs(measure), SmallestMeasure, LargestMeasure);
}

/// Bullet sees a convex shape as a core with a margin all around. This is the core's point nearest to `point`.
btVector3 NearestInCore(const btConvexShape& convex, const btVector3& point) {
    btVector3 half(0, 0, 0);
    switch (convex.getShapeType()) {
        // Bullet counts a sphere's whole radius as margin, so its core is just the center.
        case SPHERE_SHAPE_PROXYTYPE: return half;
        case BOX_SHAPE_PROXYTYPE: half = static_cast<const btBoxShape&>(convex).getHalfExtentsWithoutMargin(); break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(convex);
            // A capsule's core is the segment along its axis, so `half` stays zero on the other
            // two axes.
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            break;
        }
        default: {
            // Other shapes are measured with GJK against a sphere of radius zero. The direction
            // (1, 0, 0) is only where the search starts.
            const btSphereShape dot(0);
            const btTransform atPoint(btMatrix3x3::getIdentity(), point);
            btGjkEpaSolver2::sResults result;
            const bool isOutside =
                btGjkEpaSolver2::Distance(&convex, btTransform::getIdentity(), &dot, atPoint, {1, 0, 0}, result);
            // A point inside the core is its own nearest point, from which GapToConvex gets a core
            // distance of 0.
            return isOutside ? result.witnesses[0] : point;
        }
    }
    // Clamps each axis to the core: with a half size of (1, 1, 1), the point (3, 0.5, 0) gives (1,
    // 0.5, 0).
    btVector3 nearest = point;
    nearest.setMax(-half);
    nearest.setMin(half);
    return nearest;
}

// For a sphere of radius 0.5 and a point 2 from its center, the distance is 1.5. Within the shape
// the distance is zero or negative and the point counts as its own nearest. Within the core the
// normal is zero as well, and the distance is minus the margin however deep the point lies.
Shape::Gap GapToConvex(const btConvexShape& convex, const btVector3& point) {
    const btVector3 core = NearestInCore(convex, point);
    const float fromCore = point.distance(core);
    const btVector3 normal = fromCore > 0 ? (point - core) / fromCore : btVector3(0, 0, 0);
    const float distance = fromCore - convex.getMargin();
    return {distance > 0 ? core + normal * convex.getMargin() : point, normal, distance};
}

bool ConvexesOverlap(const btConvexShape& a, const btConvexShape& b, const btTransform& bInA) {
    btGjkEpaSolver2::sResults result;
    const bool areCoresApart = btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, bInA, {1, 0, 0}, result);
    // Distance returns false when the cores themselves intersect. Otherwise the margins decide:
    // cores 0.008 apart overlap if each wears a skin of 0.005.
    return !areCoresApart || result.distance <= a.getMargin() + b.getMargin();
}

/// A convex shape lies wholly behind the plane through its nearest point, so the sphere can leap to that plane.
std::optional<RaycastHit> CastAtConvex(const btConvexShape& convex, const Ray& ray, float radius, float maxDistance) {
    Shape::Gap gap = GapToConvex(convex, ToBullet(ray.Origin));
    // A sphere that touches the shape from the start gives no hit.
    if (gap.Distance <= radius) return {};
    float distance = 0;
    for (int round = 0; round < MostCastRounds; ++round) {
        const Vector3 normal = FromBullet(gap.Normal);
        const float approach = -Dot(normal, ray.Direction);
        // Moving away from the plane or along it, the sphere can never reach what lies behind.
        if (approach <= 0) return {};
        // With a gap of 5, a radius of 1 and an approach of 0.8, the leap is 5.
        distance += (gap.Distance - radius) / approach;
        if (distance > maxDistance) return {};
        gap = GapToConvex(convex, ToBullet(ray.PointAt(distance)));
        // The tolerance grows with the distance, as rounding errors do: at 100 it is 0.0002.
        if (gap.Distance - radius > CastTolerance * (1 + distance / 100)) continue;
        // If radius and margin together are no more than the skin, the core is so close at the hit
        // that the direction from it is mostly rounding error. The normal of the last plane leapt
        // to is used instead.
        const bool isRound = radius + convex.getMargin() > Skin && !gap.Normal.isZero();
        return RaycastHit{{}, FromBullet(gap.Nearest), isRound ? FromBullet(gap.Normal) : normal, distance};
    }
    // Running out of rounds counts as a miss, which bounds the work of a grazing cast.
    return {};
}

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit& visit) : Callee(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet starts convex shapes with a margin, which would make the triangle thicker than it
        // is. The triangle lives only for this call, so the callee must not keep it.
        triangle.setMargin(0);
        Callee(triangle);
    }

    Visit& Callee;
};

struct NearestFrontFace final : btTriangleRaycastCallback {
    NearestFrontFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int triangle) override {
        Normal = FromBullet(normal);
        Triangle = triangle;
        // Becomes m_hitFraction, so only nearer triangles are reported from then on and the last
        // report is the nearest. Without a report, Triangle stays -1, which Raycast reads as a
        // miss.
        return fraction;
    }

    Vector3 Normal;
    int Triangle = -1;
};

}  // namespace

/// Bullet's triangle shape, and the arrays that it borrows.
struct Shape::Triangles {
    // The order of the members matters: Arrays points into the vectors and Tree to Arrays. The
    // vectors must be filled before those two are built, must not be empty of vertices, and must
    // not change afterwards.
    std::vector<Vector3> Vertices;
    std::vector<int> Indices;
    std::vector<Vector2> UVs;
    btTriangleIndexVertexArray Arrays{static_cast<int>(Indices.size() / 3), Indices.data(), 3 * sizeof(int),
                                      static_cast<int>(Vertices.size()),    &Vertices[0].x, sizeof(Vector3)};
    btBvhTriangleMeshShape Tree{&Arrays, true};

    std::optional<RaycastHit> Raycast(const Ray& ray, float length) {
        NearestFrontFace face(ToBullet(ray.Origin), ToBullet(ray.PointAt(length)));
        Tree.performRaycast(&face, face.m_from, face.m_to);
        if (face.Triangle < 0) return {};
        const float distance = length * face.m_hitFraction;
        const Vector3 point = ray.PointAt(distance);
        return RaycastHit{{}, point, face.Normal, distance, UVAt(face.Triangle, point)};
    }

    /// Each corner weighs as much as the area between the point and the other two.
    Vector2 UVAt(int triangle, Vector3 point) const {
        // Without exactly one UV for each vertex, the indices cannot be used on the UVs.
        if (UVs.size() != Vertices.size()) return {};
        // The remainder wraps around, so for corner 2 the other two are 0 and 1.
        const auto corner = [&](int i) { return Indices[3 * triangle + i % 3]; };
        Vector2 sum;
        float wholeArea = 0;
        for (int i = 0; i < 3; ++i) {
            const float area = Cross(Vertices[corner(i + 1)] - point, Vertices[corner(i + 2)] - point).Length();
            sum += UVs[corner(i)] * area;
            wholeArea += area;
        }
        // MakeTriangles leaves out triangles with next to no area, which keeps this divisor above
        // zero.
        return sum / wholeArea;
    }
};

Shape::Shape() = default;
Shape::~Shape() = default;

void Shape::Clear() {
    // Only borrows from _convex or _triangles, so it must go when they do.
    _current = nullptr;
    _convex.emplace<std::monostate>();
    _triangles.reset();
}

void Shape::MakeBox(Vector3 halfSize) {
    Clear();
    _current = &_convex.emplace<btBoxShape>(btVector3(Usable(halfSize.x), Usable(halfSize.y), Usable(halfSize.z)));
    // Without a margin the core is the whole box, and distances are measured to its sharp edges.
    _current->setMargin(0);
}

void Shape::MakeSphere(float radius) {
    Clear();
    _current = &_convex.emplace<btSphereShape>(Usable(radius));
}

void Shape::MakeCapsule(float radius, float height, CapsuleAxis axis) {
    Clear();
    radius = Usable(radius);
    // The height includes both round ends, but Bullet wants the length between their centers:
    // height 2 and radius 0.5 give 1. A height below the diameter leaves almost a sphere.
    const float middle = std::max(Usable(height) - 2 * radius, SmallestMeasure);
    switch (axis) {
        case CapsuleAxis::X: _current = &_convex.emplace<btCapsuleShapeX>(radius, middle); break;
        case CapsuleAxis::Z: _current = &_convex.emplace<btCapsuleShapeZ>(radius, middle); break;
        default: _current = &_convex.emplace<btCapsuleShape>(radius, middle);
    }
}

void Shape::MakeHull(std::span<const Vector3> points) {
    Clear();
    // A single point out of range refuses the whole hull, whereas MakeTriangles drops just the
    // triangles concerned.
    if (points.empty() || !std::ranges::all_of(points, IsInRange)) return;
    auto& hull = _convex.emplace<btConvexHullShape>(&points[0].x, static_cast<int>(points.size()), sizeof(Vector3));
    hull.optimizeConvexHull();
    hull.setMargin(Skin);
    // The cached bounds depend on both the points and the margin, which have just changed.
    hull.recalcLocalAabb();
    if (hull.getNumPoints() > 0) _current = &hull;
}

void Shape::MakeTriangles(std::span<const Vector3> vertices, std::span<const int> indices,
                          std::span<const Vector2> uvs) {
    Clear();
    const auto isSound = [&](int index) {
        return index >= 0 && index < std::ssize(vertices) && IsInRange(vertices[index]);
    };
    std::vector<int> kept;
    // Leftover indices that make no whole triangle are ignored: of 7, the first 6 count.
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const auto corners = indices.subspan(i, 3);
        if (!std::ranges::all_of(corners, isSound)) continue;
        const Vector3 first = vertices[corners[0]];
        // This is twice the triangle's area, which serves as well for telling slivers apart.
        const float area = Cross(vertices[corners[1]] - first, vertices[corners[2]] - first).Length();
        if (area > SmallestMeasure * SmallestMeasure) kept.insert(kept.end(), corners.begin(), corners.end());
    }
    if (kept.empty()) return;
    // The vertices are copied whole, unused ones included, so that the kept indices and the UVs
    // still fit them.
    _triangles.reset(new Triangles{{vertices.begin(), vertices.end()}, std::move(kept), {uvs.begin(), uvs.end()}});
    _current = &_triangles->Tree;
    _current->setMargin(Skin);
}

btDbvtVolume Shape::BoxAt(const btTransform& pose) const {
    btVector3 low;
    btVector3 high;
    _current->getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

// The box is in the shape's own space and only narrows the search in a mesh. A convex shape is
// visited even if it lies outside, and a mesh may bring no visit at all.
template <class Visit>
void Shape::ForEachConvexPart(const btDbvtVolume& box, Visit visit) const {
    if (!_triangles) return visit(*static_cast<const btConvexShape*>(_current));
    TriangleVisitor visitor(visit);
    _triangles->Tree.processAllTriangles(&visitor, box.Mins(), box.Maxs());
}

Shape::Gap Shape::OwnGap(const btVector3& point, const btDbvtVolume& within) const {
    // If no triangle is near, the distance stays at Infinity, and a test against a finite radius
    // fails.
    Gap least{point, {0, 0, 0}, Infinity};
    ForEachConvexPart(within, [&](const btConvexShape& part) {
        const Gap gap = GapToConvex(part, point);
        if (gap.Distance < least.Distance) least = gap;
    });
    return least;
}

Shape::Gap Shape::GapTo(const btVector3& point) const {
    // The shape's own box takes in all its triangles, so the nearest cannot be missed.
    const Gap gap = OwnGap(Pose.invXform(point), OwnBox());
    return {gap.Distance > 0 ? Pose * gap.Nearest : point, Pose.getBasis() * gap.Normal, gap.Distance};
}

bool Shape::IsCapsule() const {
    return _current && _current->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

bool Shape::IsReachedByAnEndOf(const Shape& capsule) const {
    const auto& core = static_cast<const btCapsuleShape&>(*capsule._current);
    btVector3 end(0, 0, 0);
    end[core.getUpAxis()] = core.getHalfHeight();
    const float radius = core.getMargin();
    return IsReachedBySphere(capsule.Pose * end, radius) || IsReachedBySphere(capsule.Pose * -end, radius);
}

bool Shape::IsReachedBySphere(const btVector3& worldCenter, float radius) const {
    const btVector3 center = Pose.invXform(worldCenter);
    // Triangles outside the sphere's box are farther away than its radius, so skipping them cannot
    // change the answer.
    return OwnGap(center, btDbvtVolume::FromCR(center, radius)).Distance <= radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (other.IsSphere()) return IsReachedBySphere(other.Pose.getOrigin(), other._current->getMargin());
    // Swaps sides once at most, as the argument is then the sphere that the line above handles.
    if (IsSphere()) return other.Overlaps(*this);
    if (!Intersect(WorldBox(), other.WorldBox())) return false;
    // A touching end settles the matter cheaply. If neither end touches, the middle still may, so
    // the search goes on.
    if (other.IsCapsule() && IsReachedByAnEndOf(other)) return true;
    if (IsCapsule() && other.IsReachedByAnEndOf(*this)) return true;

    // Places the other shape in this one's space, and the inverse does the reverse. Each search
    // needs its box in the space of the shape being searched.
    const btTransform otherHere = Pose.inverseTimes(other.Pose);
    const btTransform thisThere = otherHere.inverse();
    bool overlaps = false;
    ForEachConvexPart(other.BoxAt(otherHere), [&](const btConvexShape& part) {
        btDbvtVolume reach;
        part.getAabb(thisThere, reach.tMins(), reach.tMaxs());
        other.ForEachConvexPart(reach, [&](const btConvexShape& otherPart) {
            // The visits cannot be broken off, so once an overlap is found the remaining pairs
            // skip the costly test.
            overlaps = overlaps || ConvexesOverlap(part, otherPart, otherHere);
        });
    });
    return overlaps;
}

std::optional<RaycastHit> Shape::Cast(const Ray& worldRay, float radius, float maxDistance) const {
    // A vector times the basis is turned by the inverse rotation. Pose does not scale, so
    // distances hold in both spaces.
    const Ray ray(FromBullet(Pose.invXform(ToBullet(worldRay.Origin))),
                  FromBullet(ToBullet(worldRay.Direction) * Pose.getBasis()));
    const btDbvtVolume box = OwnBox();
    // No hit can lie beyond this, so even an endless cast gets a finite length. A box centered 10
    // away with a diagonal of 2 and a radius of 1 gives 13.
    const float pastTheShape = box.Center().distance(ToBullet(ray.Origin)) + box.Lengths().length() + radius;
    const float length = std::min(maxDistance, pastTheShape);

    std::optional<RaycastHit> nearest;
    // A thin ray at a mesh uses Bullet's own raycast, which skips back faces and also yields the
    // UV.
    if (_triangles && radius == 0) {
        nearest = _triangles->Raycast(ray, length);
    } else {
        btDbvtVolume swept;
        Merge(btDbvtVolume::FromCR(ToBullet(ray.Origin), radius),
              btDbvtVolume::FromCR(ToBullet(ray.PointAt(length)), radius), swept);
        ForEachConvexPart(swept, [&](const btConvexShape& part) {
            // The best distance so far limits the next cast, so a later hit is never farther than
            // the one it replaces.
            if (auto hit = CastAtConvex(part, ray, radius, nearest ? nearest->Distance : length)) nearest = hit;
        });
    }
    if (!nearest) return {};
    nearest->Point = FromBullet(Pose * ToBullet(nearest->Point));
    nearest->Normal = FromBullet(Pose.getBasis() * ToBullet(nearest->Normal));
    return nearest;
}

}  // namespace engine
