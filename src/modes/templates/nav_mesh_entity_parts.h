#pragma once

#include "core/events/value_events.h"
#include "engine/render/ribbon_renderer.h"
#include "modes/templates/nav_mesh_entity_controller.h"

namespace vantric {

/// Tells scenes when the velocity of a navigation agent changes, and its speed.
class NavMeshAgentVelocityView : public engine::Component {
public:
    Vector3Event OnVelocityChanged;
    FloatEvent OnVelocityMagnitudeChanged;

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Vector3 _lastVelocity;

    ENGINE_CLASS(NavMeshAgentVelocityView, engine::Component)
};

/// Draws the corners of each path that a walker starts on.
class NavMeshEntityPathDrawer : public engine::Component {
public:
    void OnStartNavigation();

private:
    void BeforeFirstFrame() override;

    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    engine::Ref<engine::LineRenderer> _lineRenderer;

    ENGINE_CLASS(NavMeshEntityPathDrawer, engine::Component)
};

/// For test scenes: a walker goes where the ground is clicked, and its steps are logged.
class TestNavMeshSurfaceTargeting : public engine::Component {
public:
    float DebugMoveFactor = 0;
    /// The walker's last speed.
    float DebugSpeed = 0;

    void SetMoveFactor(float factor) { DebugMoveFactor = factor; }

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;

    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    engine::Ref<NavMeshAgentVelocityView> _navMeshAgentVelocityView;

    ENGINE_CLASS(TestNavMeshSurfaceTargeting, engine::Component)
};

}  // namespace vantric
