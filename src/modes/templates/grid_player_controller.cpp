/*
 * Turns swipes into slides across the grid, each ending one cell before the obstacle that a ray
 * finds. A swipe fixes the target cell, collects the slots on the way and hands the move to the
 * movement controller, whose start event sets off the interactions and whose finish event brings
 * back the idle state and commits the new cell. The target and the list of slots are shared
 * between these steps and belong to one move at a time. Setup and Unsetup are to be called in
 * pairs, as they add and remove the same listeners.
 */
#include "modes/templates/grid_player_controller.h"

#include "core/services/swipe_gesture_recognizer.h"

namespace vantric {

using engine::Vector2Int;
using engine::Vector3;

ENGINE_DESCRIBE(GenericGridPlayerController, OnStateChanged, ENGINE_PROPERTY("CanMove", CanMove, SetCanMove),
                ENGINE_PROPERTY("CurrentPlayerState", CurrentPlayerState, SetCurrentPlayerState),
                PlayerCurrentCoordinates, Setup, Unsetup, ResetTempValues, OnSwipeCallback, InteractWithElementsOnWay,
                MovementFinishCallback, ENGINE_OWN(_movementController), _obstacleLayer, _maxMovementDistance)

void GenericGridPlayerController::SetCurrentPlayerState(GridPlayerStateEnum state) {
    if (state == _currentPlayerState) return;
    _currentPlayerState = state;
    OnStateChanged.Invoke();
}

void GenericGridPlayerController::Setup(Vector2Int elementCordinate) {
    _levelController = engine::FindFirst<GenericGridLevelController>();
    _myTransform = GetTransform();
    _playerCurrentCoordinates = elementCordinate;
    _elementsOnWay.clear();
    // A move cut short by Unsetup never reports its finish, so the state may still be Moving;
    // without this reset, swipes would stay blocked.
    SetCurrentPlayerState(GridPlayerStateEnum::Idle);
    SwipeGestureRecognizer::Instance()->OnSwipeCompleted.AddListener(this,
                                                                     &GenericGridPlayerController::OnSwipeCallback);
    _movementController->OnMovementStart.AddListener(this, &GenericGridPlayerController::InteractWithElementsOnWay);
    _movementController->OnMovementFinish.AddListener(this, &GenericGridPlayerController::MovementFinishCallback);
    _movementController->OnMovementFinish.AddListener(this, &GenericGridPlayerController::ResetTempValues);
}

void GenericGridPlayerController::Unsetup() {
    if (_interactWithElementsOnWayCRT) _interactWithElementsOnWayCRT.Stop();
    _movementController->OnMovementStart.RemoveListener(this, &GenericGridPlayerController::InteractWithElementsOnWay);
    _movementController->OnMovementFinish.RemoveListener(this, &GenericGridPlayerController::MovementFinishCallback);
    _movementController->OnMovementFinish.RemoveListener(this, &GenericGridPlayerController::ResetTempValues);
    // The recognizer may already be gone at this point, while Setup relies on it being there.
    if (const auto swipes = SwipeGestureRecognizer::Instance()) {
        swipes->OnSwipeCompleted.RemoveListener(this, &GenericGridPlayerController::OnSwipeCallback);
    }
    _movementController->Unsetup();
    _myTransform = nullptr;
}

// Meant to run once per move: a second call would take the cleared target, (0, 0), as the current
// cell. The list has to be emptied because the next move appends to it and uses its size as the
// distance.
void GenericGridPlayerController::ResetTempValues() {
    _playerCurrentCoordinates = _currentCoordinateTarget;
    _currentCoordinateTarget = {0, 0};
    _elementsOnWay.clear();
}

void GenericGridPlayerController::OnSwipeCallback(SwipeDirection dir) {
    if (_currentPlayerState == GridPlayerStateEnum::Moving || !_canMove) return;
    const auto target = FindPositionToMoveTo(GetVectorFromDirection(dir));
    if (!target) return;
    // Empty slots are in the list too, so its size is the number of cells to cross. An obstacle in
    // the next cell gives a move of 0 cells, which still goes through start and finish.
    _movementController->MoveTo(*target, dir, static_cast<float>(_elementsOnWay.size()));
    SetCurrentPlayerState(GridPlayerStateEnum::Moving);
}

void GenericGridPlayerController::InteractWithElementsOnWay() {
    // The routine takes its own copy of the list, so clearing the member at the end of the move
    // does not disturb it.
    _interactWithElementsOnWayCRT = StartRoutine(InteractWithElementsOnWayCRT(_elementsOnWay));
}

// Lanes lie along x and cells along z, so up and down change the lane, while right and left go to
// higher and lower cells.
Vector3 GenericGridPlayerController::GetVectorFromDirection(SwipeDirection dir) {
    switch (dir) {
        case SwipeDirection::Up: return Vector3::Left;
        case SwipeDirection::Down: return Vector3::Right;
        case SwipeDirection::Right: return Vector3::Forward;
        case SwipeDirection::Left: return Vector3::Back;
    }
    return Vector3::Zero;
}

// Not a mere query: on success it stores the target and appends to the list of slots, so a second
// call before ResetTempValues would count the way twice. A refused direction leaves both
// unchanged.
std::optional<Vector3> GenericGridPlayerController::FindPositionToMoveTo(Vector3 direction) {
    const Vector2Int obstacle = ShootRayToFindObstacle(direction);
    const auto& grid = _levelController->Grid;
    if (obstacle == Vector2Int{-1, -1}) return std::nullopt;
    const Vector2Int target = FindElementBeforeObstacle(obstacle, direction);
    if (!grid.Contains(target) || !grid.Contains(_playerCurrentCoordinates)) return std::nullopt;
    _currentCoordinateTarget = target;
    CacheElementsBetweenStartAndEndCoordinate(_playerCurrentCoordinates, target);
    // An empty target slot has no element to stand on; its cell's place serves.
    const auto element = grid.At(target);
    return element ? element->MyTransform->LocalPosition() : _levelController->CellPosition(target);
}

Vector2Int GenericGridPlayerController::ShootRayToFindObstacle(Vector3 direction) {
    const engine::Ray ray(_myTransform->LocalPosition() + Vector3::Up * 0.5f, direction);
    hit = engine::Physics::Raycast(ray, _maxMovementDistance, _obstacleLayer);
    const auto element = hit ? hit->Collider->GetComponent<GridElementBase>() : nullptr;
    // No cell in the grid has a negative index, so this pair can stand for "nothing found". A
    // collider without a grid element on its own object counts as nothing, and the player then
    // stays put.
    if (!element) return {-1, -1};
    _lastElementOnWay = element;
    return element->ElementCordinate;
}

// Steps back by one cell against the direction: going right, an obstacle at (1, 7) gives (1, 6);
// going up, one at (0, 4) gives (1, 4).
Vector2Int GenericGridPlayerController::FindElementBeforeObstacle(Vector2Int obstacle, Vector3 direction) {
    return {engine::FloorToInt(static_cast<float>(obstacle.x) - direction.x),
            engine::FloorToInt(static_cast<float>(obstacle.y) - direction.z)};
}

// Expects the two cells to differ along one axis, as a slide does. From (1, 2) to (1, 6) it adds
// cells 3, 4, 5 and 6 of lane 1, leaving out the start.
void GenericGridPlayerController::CacheElementsBetweenStartAndEndCoordinate(Vector2Int start, Vector2Int target) {
    const int dx = std::abs(target.x - start.x);
    const int dy = std::abs(target.y - start.y);
    if (dx > 0) {
        const int sign = target.x < start.x ? -1 : 1;
        for (int k = 1; k <= dx; ++k) AddElementToInteractionList({start.x + sign * k, start.y});
        return;
    }
    const int sign = target.y < start.y ? -1 : 1;
    for (int k = 1; k <= dy; ++k) AddElementToInteractionList({start.x, start.y + sign * k});
}

void GenericGridPlayerController::AddElementToInteractionList(Vector2Int coordinate) {
    _elementsOnWay.push_back(_levelController->Grid.At(coordinate));
}

engine::Routine GenericGridPlayerController::InteractWithElementsOnWayCRT(
    std::vector<engine::Ref<GridElementBase>> elements) {
    // The move's time, shared evenly among the cells on the way.
    const float step = 1 / _movementController->Speed();
    for (const auto& element : elements) {
        // The first cell is told at once and the others one step apart, 0.2 s at a speed of 5. The
        // steps are even whatever the movement's easing curve, so with a curved easing they do not
        // match the body's exact place.
        if (element) element->OnInteract();
        co_await engine::Seconds(step);
    }
}

}  // namespace vantric
