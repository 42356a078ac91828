#include "core/lifecycle/spawn_out_of_screen_controller.h"

#include "engine/physics/physics.h"

namespace vantric {

using engine::Ray;
using engine::Vector3;

ENGINE_DESCRIBE(SpawnOutOfScreenController, Camera, AlwaysDrawGizmos, GizmoColor, SpawnAttemptPositionCount,
                SpawnDelayTime, CanSpawn, SpawnCheckLayerMask, SpawnCheckRadius, SpawnCheckUpOffset,
                SpawnCheckGroundedOffset, SpawnCheckEdgeDistance, StartSpawning, StopSpawning)

std::array<Ray, 4> SpawnOutOfScreenController::GetScreenEdgeRays() {
    if (!Camera) Camera = engine::Camera::Main();
    return {Camera->ViewportPointToRay({0, 0}), Camera->ViewportPointToRay({0, 1}), Camera->ViewportPointToRay({1, 1}),
            Camera->ViewportPointToRay({1, 0})};
}

Vector3 SpawnOutOfScreenController::GetRayPlaneYIntersection(const Ray& ray) {
    return ray.PointAt(-ray.Origin.y / ray.Direction.y);
}

engine::Routine SpawnOutOfScreenController::SpawnCRT() {
    const float delay = SpawnDelayTime;
    while (true) {
        co_await engine::Seconds(delay);
        if (CanSpawn) RunCycle();
    }
}

void SpawnOutOfScreenController::RunCycle() {
    const auto corners = GetScreenEdgeRays();
    for (int attempt = 0; attempt < SpawnAttemptPositionCount; ++attempt) {
        const Vector3 point = PickCheckPoint(corners);
        if (IsFreeAndGrounded(point)) {
            OnSpawnPositionReady.Invoke(point);
            return;
        }
    }
}

Vector3 SpawnOutOfScreenController::PickCheckPoint(const std::array<Ray, 4>& corners) const {
    const int side = engine::Random::Range(0, 4);
    const Vector3 start = GetRayPlaneYIntersection(corners[side]);
    const Vector3 edge = GetRayPlaneYIntersection(corners[(side + 1) % corners.size()]) - start;
    const Vector3 outwards = Vector3{-edge.z, 0, edge.x}.Normalized();
    const Vector3 ground = start + edge * engine::Random::Value() + outwards * SpawnCheckEdgeDistance;
    return ground + Vector3::Up * (SpawnCheckUpOffset + SpawnCheckRadius);
}

bool SpawnOutOfScreenController::IsFreeAndGrounded(Vector3 point) const {
    if (!std::isfinite(point.x + point.y + point.z)) return false;
    const engine::QueryFilter solids(SpawnCheckLayerMask, engine::Triggers::Ignore);
    return !engine::Physics::CheckSphere(point, SpawnCheckRadius, solids) &&
           engine::Physics::Raycast({point, Vector3::Down}, SpawnCheckGroundedOffset, solids);
}

void SpawnOutOfScreenController::DrawGuides(bool isSelected) {
    if (!AlwaysDrawGizmos && !isSelected) return;
    const auto corners = GetScreenEdgeRays();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 ground = GetRayPlaneYIntersection(corners[i]);
        engine::Guides::Line(corners[i].Origin, ground, GizmoColor);
        engine::Guides::Line(ground, GetRayPlaneYIntersection(corners[(i + 1) % corners.size()]), GizmoColor);
    }
}

}  // namespace vantric
