/*
 * Helpers around a walker: one polls the agent's velocity and raises events when it changes, one
 * hands the path's corners to a line when a walk starts, and one turns presses into destinations
 * and logs the walker's events. The last two subscribe before their first frame, so a walk started
 * earlier is neither drawn nor logged.
 */
#include "modes/templates/nav_mesh_entity_parts.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(NavMeshAgentVelocityView, OnVelocityChanged, OnVelocityMagnitudeChanged, ENGINE_OWN(_navMeshAgent))
ENGINE_DESCRIBE(NavMeshEntityPathDrawer, OnStartNavigation, ENGINE_OWN(_navMeshEntityController),
                ENGINE_OWN(_lineRenderer))
ENGINE_DESCRIBE(TestNavMeshSurfaceTargeting, DebugMoveFactor, DebugSpeed, SetMoveFactor,
                ENGINE_OWN(_navMeshEntityController), ENGINE_OWN(_navMeshAgentVelocityView))

void NavMeshAgentVelocityView::BeforeFirstFrame() {
    // Without this, an agent already moving at the start would be reported as a change in the
    // first frame.
    _lastVelocity = _navMeshAgent->Velocity();
}

void NavMeshAgentVelocityView::EachFrame() {
    const Vector3 velocity = _navMeshAgent->Velocity();
    // Compares with the velocity last reported, not the last frame's, so a slow drift adds up
    // until it is told.
    if (engine::AreClose(velocity, _lastVelocity)) return;
    OnVelocityChanged.Invoke(velocity);
    // Fires on a mere change of direction too, with the same speed as before.
    OnVelocityMagnitudeChanged.Invoke(velocity.Length());
    _lastVelocity = velocity;
}

void NavMeshEntityPathDrawer::BeforeFirstFrame() {
    _navMeshEntityController->OnStartNavigation.AddListener(this, &NavMeshEntityPathDrawer::OnStartNavigation);
}

void NavMeshEntityPathDrawer::OnStartNavigation() {
    // SetDestination fills the path before it raises the event, so these are the new walk's
    // corners.
    _lineRenderer->Positions = _navMeshEntityController->GetPath();
}

void TestNavMeshSurfaceTargeting::BeforeFirstFrame() {
    auto& entity = *_navMeshEntityController;
    entity.OnStartNavigation.AddListener(this, [] { engine::Log::Info("OnStartNavigation"); });
    entity.OnStartNavigationFailed.AddListener(this, [] { engine::Log::Warning("OnStartNavigationFailed"); });
    entity.OnReachDestinationPosition.AddListener(this, [] { engine::Log::Info("OnReachDestinationPosition"); });
    entity.OnReachDestinationRotation.AddListener(this, [] { engine::Log::Info("OnReachDestinationRotation"); });
    _navMeshAgentVelocityView->OnVelocityMagnitudeChanged.AddListener(this,
                                                                      [this](float speed) { DebugSpeed = speed; });
}

void TestNavMeshSurfaceTargeting::EachFrame() {
    if (!_navMeshEntityController || !engine::Input::WasPressed()) return;
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(engine::Input::PointerPosition());
    // The point where the ray meets the plane y = 0. From (0, 10, 0) along (0, -0.5, 0.87) the
    // quotient is -20, which gives (0, 0, 17.4). With no rotation given, the walker turns to the
    // identity on arrival.
    _navMeshEntityController->SetDestination(ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y));
}

}  // namespace vantric
