#pragma once

#include <array>

#include "engine/navigation/navigation.h"
#include "modes/paunchrally/paunchrally_character_controller.h"

namespace vantric {

class PaunchRallyBridge;
class PaunchRallyFatPickup;
class PaunchRallyLevel;
class PaunchRallyPlatform;
class PaunchRallyWall;

/// A rival's brain. Platform by platform it heads for its team's bridge; before each wall it eats its team's fat
/// until it has more than the wall needs, then walks into the wall; once the bridge is clear it crosses it.
/// It walks the corners of navigation paths and pays no heed to other racers.
class PaunchRallyAiController : public engine::Component {
public:
    /// The most corners of a path that are followed.
    static constexpr int CornerCapacity = 64;

    /// Within this distance a path corner counts as reached.
    float MaxDistance = 0.7f;
    engine::Ref<PaunchRallyCharacterController> Movement;
    engine::Ref<PaunchRallyLevel> CurrentLevel;

    int CurrentPlatformIndex() const { return _currentPlatformIndex; }
    engine::Ref<PaunchRallyFatPickup> CurrentTargetPickup() const { return _currentTargetPickup; }
    engine::Ref<PaunchRallyWall> TargetObstacle() const { return _targetObstacle; }
    const engine::NavMeshPath& CurrentPath() const { return _currentPath; }
    /// One frame of thought and steering.
    void Think();

private:
    /// What must stay true for the present path to be worth following.
    enum class Condition { None, WallBreakable, PickupExists };

    void EachFrame() override { Think(); }
    void Replan();
    void LookForPickup();
    void Move();
    bool HoldsCondition() const;
    void PathTo(engine::Vector3 target);
    engine::Ref<PaunchRallyPlatform> CurrentPlatform() const;
    /// Copies the path's corners into the shared buffer and gives their number there.
    int ReadCorners() const;

    /// Shared by all rivals, so that following a path allocates nothing.
    static inline engine::PerWorld<std::array<engine::Vector3, CornerCapacity>> CORNER_CACHE;
    static inline engine::PerWorld<int> _cornerCount{0};

    engine::Ref<PaunchRallyFatPickup> _currentTargetPickup;
    int _currentPlatformIndex = 0;
    engine::Ref<PaunchRallyBridge> _nextBridge;
    engine::Ref<PaunchRallyWall> _targetObstacle;
    float _targetFat = 0;
    engine::NavMeshPath _currentPath;
    int _currentCornerIndex = 0;
    Condition _targetCondition = Condition::None;

    ENGINE_CLASS(PaunchRallyAiController, engine::Component)
};

}  // namespace vantric
