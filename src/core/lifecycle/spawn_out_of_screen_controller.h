#pragma once

#include <array>

#include "core/events/safe_event.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/guides.h"

namespace vantric {

/// Keeps finding free places on the ground just outside the camera's view, and announces them. The camera must look
/// down far enough for all four corners of its view to meet the plane y = 0.
class SpawnOutOfScreenController : public engine::Component, public engine::GuideSource {
public:
    /// Left empty, it becomes the main camera.
    engine::Ref<engine::Camera> Camera;
    bool AlwaysDrawGizmos = true;
    engine::Color GizmoColor = engine::Color::Red;
    int SpawnAttemptPositionCount = 5;
    /// Seconds between cycles, read when spawning starts.
    float SpawnDelayTime = 0.5f;
    bool CanSpawn = true;
    /// What blocks a place, and what counts as ground.
    engine::LayerMask SpawnCheckLayerMask = engine::LayerMask::Everything;
    /// Of the sphere that must be free.
    float SpawnCheckRadius = 0.4f;
    /// The gap between the plane and that sphere.
    float SpawnCheckUpOffset = 0.1f;
    /// How far below the sphere's centre the ground may be.
    float SpawnCheckGroundedOffset = 2;
    /// How far beyond the view's edge a place lies.
    float SpawnCheckEdgeDistance = 0.5f;
    /// The centre of the free sphere.
    SafeEvent<engine::Vector3> OnSpawnPositionReady;

    void StartSpawning() { StartRoutine("SpawnCRT", SpawnCRT()); }
    void StopSpawning() { StopRoutine("SpawnCRT"); }

    /// Through the screen's corners, clockwise from the bottom left.
    std::array<engine::Ray, 4> GetScreenEdgeRays();
    /// Not finite for a level ray, and behind the origin for one that points away from the plane.
    static engine::Vector3 GetRayPlaneYIntersection(const engine::Ray& ray);

private:
    void DrawGuides(bool isSelected) override;
    engine::Routine SpawnCRT();
    void RunCycle();
    engine::Vector3 PickCheckPoint(const std::array<engine::Ray, 4>& corners) const;
    bool IsFreeAndGrounded(engine::Vector3 point) const;

    ENGINE_CLASS(SpawnOutOfScreenController, engine::Component)
};

}  // namespace vantric
