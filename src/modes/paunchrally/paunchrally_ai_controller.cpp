/*
 * Steers a rival frame by frame from a navigation path and the condition that makes the path worth
 * walking. Think asks Replan for a new path when the old one has run out or its condition fails,
 * then Move turns the current corner into a direction for the character controller. Replan
 * remembers the bridge and the wall between calls, so a new plan resumes where the last left off.
 * Clearing the path is the signal to plan again in the next frame.
 */
#include "modes/paunchrally/paunchrally_ai_controller.h"

#include "modes/paunchrally/paunchrally_level.h"
#include "modes/paunchrally/paunchrally_pickups.h"
#include "modes/paunchrally/paunchrally_platform.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(PaunchRallyAiController, MaxDistance, ENGINE_OWN(Movement), CurrentLevel, CurrentPlatformIndex,
                CurrentTargetPickup, TargetObstacle, Think)

void PaunchRallyAiController::Think() {
    if (ReadCorners() == 0) Replan();
    if (!HoldsCondition()) Replan();
    Move();
}

void PaunchRallyAiController::Replan() {
    const auto platform = CurrentPlatform();
    if (!platform) return _currentPath.ClearCorners();
    if (!_nextBridge) {
        const int team = Movement->Team;
        if (team < 0 || team >= std::ssize(platform->Bridges) || !platform->Bridges[team]) {
            return _currentPath.ClearCorners();
        }
        _nextBridge = platform->Bridges[team];
    }
    if (!_targetObstacle) {
        _targetObstacle = _nextBridge->FirstObstacle();
        _targetFat = _targetObstacle ? _targetObstacle->RequiredFat : 0;
    }
    if (_targetObstacle) {
        // Equal fat isn't enough, just as in HoldsCondition: for a wall that needs 3, a racer with
        // 3 looks for a pickup and one with 3.5 walks to the wall.
        if (Movement->CurrentFatAmount() <= _targetFat) return LookForPickup();
        _targetCondition = Condition::WallBreakable;
        return PathTo(_targetObstacle->GetTransform().Position());
    }
    // The bridge is clear: over it, and on to the next platform.
    _targetCondition = Condition::None;
    // The index moves on as the crossing is planned, not on arrival; the condition None keeps the
    // path until its corners run out. Past the last platform CurrentPlatform gives null and the
    // racer stands still.
    ++_currentPlatformIndex;
    PathTo(_nextBridge->End->Position());
    _nextBridge = nullptr;
}

void PaunchRallyAiController::LookForPickup() {
    if (_currentTargetPickup) return;
    _currentTargetPickup = CurrentPlatform()->GetPickup(Movement);
    if (!_currentTargetPickup) return _currentPath.ClearCorners();
    _targetCondition = Condition::PickupExists;
    PathTo(_currentTargetPickup->GetTransform().Position());
}

void PaunchRallyAiController::Move() {
    // Read afresh, since Replan may have replaced the path and the shared buffer holds whichever
    // path was read last.
    const int count = ReadCorners();
    if (count > 0 && _currentCornerIndex < count) {
        Vector3 toCorner = (*CORNER_CACHE)[_currentCornerIndex] - GetTransform().Position();
        const float distance = toCorner.Length();
        if (distance > MaxDistance) {
            // Within a unit of the corner the racer eases off.
            if (distance > 1) toCorner = toCorner / distance;
            return Movement->SetTargetDirection(toCorner);
        }
        ++_currentCornerIndex;
        return Movement->SetTargetDirection(Vector3::Zero);
    }
    if (_currentCornerIndex >= count) _currentPath.ClearCorners();
    Movement->SetTargetDirection(Vector3::Zero);
}

bool PaunchRallyAiController::HoldsCondition() const {
    switch (_targetCondition) {
        case Condition::WallBreakable:
            return _targetObstacle && Movement->CurrentFatAmount() > _targetObstacle->RequiredFat;
        case Condition::PickupExists: return static_cast<bool>(_currentTargetPickup);
        case Condition::None: return true;
    }
    return true;
}

void PaunchRallyAiController::PathTo(Vector3 target) {
    engine::Navigation::CalculatePath(GetTransform().Position(), target, _currentPath);
    _currentCornerIndex = 0;
}

engine::Ref<PaunchRallyPlatform> PaunchRallyAiController::CurrentPlatform() const {
    const auto& platforms = CurrentLevel->Platforms;
    if (_currentPlatformIndex < 0 || _currentPlatformIndex >= std::ssize(platforms)) return nullptr;
    return platforms[_currentPlatformIndex];
}

int PaunchRallyAiController::ReadCorners() const {
    const auto& corners = _currentPath.Corners();
    // Of 80 corners the first 64 are walked; then Move clears the path and the next plan starts
    // from there.
    const int count = std::min(static_cast<int>(corners.size()), CornerCapacity);
    std::copy_n(corners.begin(), count, CORNER_CACHE->begin());
    _cornerCount = count;
    return count;
}

}  // namespace vantric
