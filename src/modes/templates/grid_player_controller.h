#pragma once

#include "engine/physics/physics.h"
#include "modes/templates/grid_level_controller.h"
#include "modes/templates/grid_movement_controller.h"

namespace vantric {

/// Whether the grid player stands, and takes swipes, or slides.
enum class GridPlayerStateEnum { Idle = 0, Moving = 1 };
ENGINE_ENUM(GridPlayerStateEnum, Idle, Moving)

/// Slides through the grid: a swipe sends it in one of four directions up to the cell before the first obstacle, and
/// every element on the way is told in turn that it passes. Swipes during a move are dropped.
class GenericGridPlayerController : public engine::Component {
public:
    engine::SceneEvent<> OnStateChanged;

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    GridPlayerStateEnum CurrentPlayerState() const { return _currentPlayerState; }
    /// Raises OnStateChanged on a real change only.
    void SetCurrentPlayerState(GridPlayerStateEnum state);
    engine::Vector2Int PlayerCurrentCoordinates() const { return _playerCurrentCoordinates; }

    /// Starts play at a cell of the built grid; swipes move the player once CanMove is on.
    virtual void Setup(engine::Vector2Int elementCordinate);
    virtual void Unsetup();
    /// The move is over: the target becomes the current cell.
    virtual void ResetTempValues();

    void OnSwipeCallback(SwipeDirection dir);
    void InteractWithElementsOnWay();
    void MovementFinishCallback() { SetCurrentPlayerState(GridPlayerStateEnum::Idle); }

    static engine::Vector3 GetVectorFromDirection(SwipeDirection dir);
    /// Where the player stops when it goes that way; none when no obstacle element lies in reach.
    std::optional<engine::Vector3> FindPositionToMoveTo(engine::Vector3 direction);
    /// The coordinate of the obstacle element that way, or (−1, −1).
    engine::Vector2Int ShootRayToFindObstacle(engine::Vector3 direction);
    static engine::Vector2Int FindElementBeforeObstacle(engine::Vector2Int obstacle, engine::Vector3 direction);
    /// The slots after the start up to the target, empty ones too.
    void CacheElementsBetweenStartAndEndCoordinate(engine::Vector2Int start, engine::Vector2Int target);
    void AddElementToInteractionList(engine::Vector2Int coordinate);

private:
    engine::Routine InteractWithElementsOnWayCRT(std::vector<engine::Ref<GridElementBase>> elements);

    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<GenericGridMovementController> _movementController;
    engine::Ref<GenericGridLevelController> _levelController;
    engine::LayerMask _obstacleLayer;
    /// World units.
    float _maxMovementDistance = 50;
    GridPlayerStateEnum _currentPlayerState = GridPlayerStateEnum::Idle;
    engine::Vector2Int _playerCurrentCoordinates;
    std::vector<engine::Ref<GridElementBase>> _elementsOnWay;
    engine::Vector2Int _currentCoordinateTarget;
    engine::Ref<GridElementBase> _lastElementOnWay;
    std::optional<engine::RaycastHit> hit;
    engine::RoutineHandle _interactWithElementsOnWayCRT;
    bool _canMove = false;

    ENGINE_CLASS(GenericGridPlayerController, engine::Component)
};

}  // namespace vantric
