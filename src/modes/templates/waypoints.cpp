/*
 * Lets an object step through numbered waypoints. Before the first frame each waypoint reads its
 * number from its name and records its children's positions; the user then offers points of its
 * next waypoint, and entering a tagged trigger moves it on. Numbers start at 1 and list indexes at
 * 0, so a waypoint's number is the index of its successor. _nextWaypoint needs a value before the
 * first query or step.
 */
#include "modes/templates/waypoints.h"

#include "engine/physics/collider.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(WaypointPositionController, WaypointIndex, Waypoints, GetIndexFromObjectName, ENGINE_OWN(_myTransform))
ENGINE_DESCRIBE(WaypointController, WaypointList, GetWaypoints)
ENGINE_DESCRIBE(WaypointUserController, NextWaypointCordinate, NextNearesWaypointCordinate, GetNextWaypoint,
                _waypointList, _lastWaypoint, _nextWaypoint)

int WaypointPositionController::GetIndexFromObjectName(const std::string& name) {
    std::string digits;
    for (const char c : name) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (const auto index = digits.empty() ? std::nullopt : engine::TryParseInt(digits)) return *index;
    engine::Log::Error(engine::Format(
        "Waypoint object {0} name must contain number! Example: \"{1} (1)\", \"{2}1\", \"name_{3}\", \"1{4}\". ", name,
        name, name, 1, name));
    return 0;
}

void WaypointPositionController::DrawGuides(bool) {
    const engine::Color color = WaypointIndex == 2   ? engine::Color::Yellow
                                : WaypointIndex == 1 ? engine::Color::Red
                                                     : engine::Color::Green;
    const Vector3 at = GetTransform().Position();
    {
        // Tints the sphere alone, as the block ends before the line's green tint is made.
        const engine::GuideColor tint(color);
        engine::Guides::WireSphere(at, 1);
    }
    const auto parent = GetTransform().Parent();
    if (!parent) return;
    // The modulo closes the loop: of four siblings, index 3 is joined to index 0.
    const int next = (GetTransform().SiblingIndex() + 1) % parent->ChildCount();
    const engine::GuideColor tint(engine::Color::Green);
    engine::Guides::Line(at, parent->Child(next).Position());
}

void WaypointPositionController::BeforeFirstFrame() {
    // Appends, so points already set in the scene stay in front and the first of them remains the
    // waypoint's first point.
    for (const auto& child : _myTransform->Children()) Waypoints.push_back(child->Position());
    WaypointIndex = GetIndexFromObjectName(GetSceneObject().Name());
}

void WaypointController::GetWaypoints() {
    WaypointList = GetComponentsInChildren<WaypointPositionController>();
}

Vector3 WaypointUserController::NextWaypointCordinate() const {
    // Throws std::out_of_range if the waypoint has no points.
    return _nextWaypoint->Waypoints.at(0);
}

Vector3 WaypointUserController::NextNearesWaypointCordinate() const {
    const Vector3 from = GetTransform().Position();
    const auto& points = _nextWaypoint->Waypoints;
    const auto nearest = std::ranges::min_element(
        points, [from](Vector3 a, Vector3 b) { return engine::Distance(from, a) < engine::Distance(from, b); });
    // For an empty list min_element gives end(), which must not be dereferenced.
    if (nearest == points.end()) throw engine::Error("the next waypoint has no points");
    return *nearest;
}

void WaypointUserController::GetNextWaypoint() {
    _lastWaypoint = _nextWaypoint;
    const int index = _lastWaypoint->WaypointIndex;
    // _waypointList has to be in the order of the numbers. With four entries, waypoint 2 leads to
    // index 2, the third entry, and waypoint 4 wraps to index 0. An empty list makes at(0) throw.
    _nextWaypoint = index < std::ssize(_waypointList) ? _waypointList.at(index) : _waypointList.at(0);
}

void WaypointUserController::WhenTriggerEntered(engine::Collider& other) {
    if (other.GetSceneObject().Tag() == "Waypoint") GetNextWaypoint();
}

}  // namespace vantric
