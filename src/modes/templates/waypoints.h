#pragma once

#include "engine/render/guides.h"

namespace vantric {

/// A numbered waypoint: its number comes from its name, and its points are its children's places.
class WaypointPositionController : public engine::Component, public engine::GuideSource {
public:
    int WaypointIndex = 0;
    /// Fixed before the first frame.
    std::vector<engine::Vector3> Waypoints;

    /// The decimal digits of the name, read as one number: "Waypoint (12)" and "w1p2" both give 12. A name without
    /// digits, or with too many, logs an error and gives 0.
    static int GetIndexFromObjectName(const std::string& name);
    void DrawGuides(bool isSelected) override;

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Transform> _myTransform;

    ENGINE_CLASS(WaypointPositionController, engine::Component)
};

/// Gathers the waypoints at and below its object.
class WaypointController : public engine::Component {
public:
    std::vector<engine::Ref<WaypointPositionController>> WaypointList;

    /// The active waypoints, in hierarchy order.
    void GetWaypoints();

private:
    void BeforeFirstFrame() override { GetWaypoints(); }

    ENGINE_CLASS(WaypointController, engine::Component)
};

/// Follows waypoints in order, moving on whenever it enters a trigger tagged "Waypoint", and offers the next point to
/// whatever steers it.
class WaypointUserController : public engine::Component {
public:
    /// The first point of the next waypoint.
    engine::Vector3 NextWaypointCordinate() const;
    /// The next waypoint's point nearest to the user; the first of equals.
    engine::Vector3 NextNearesWaypointCordinate() const;
    /// Waypoint k leads to list entry k; one past the end leads back to the first.
    void GetNextWaypoint();

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    std::vector<engine::Ref<WaypointPositionController>> _waypointList;
    engine::Ref<WaypointPositionController> _lastWaypoint;
    /// Its value in the scene is the first target.
    engine::Ref<WaypointPositionController> _nextWaypoint;

    ENGINE_CLASS(WaypointUserController, engine::Component)
};

}  // namespace vantric
