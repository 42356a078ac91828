/*
 * Fills lanes with randomly placed objects up to a fixed distance ahead of a moving transform and
 * destroys those that fall behind it. Enabling sets the fill line, a z value, from the level's
 * finish line, so a level controller with a finish line must exist by then. A frame does nothing
 * until the runner's look-ahead passes the fill line; then it despawns first and generates after.
 */
#include "modes/templates/endless_lane_generator.h"

#include "modes/templates/straight_runner_level_controller.h"

namespace vantric {

using EndlessLaneGenerator = GenericStraightRunnerInfiniteLaneObjectGenerationController;

ENGINE_DESCRIBE(GenericStraightRunnerInfiniteLaneObjectGenerationController, ENGINE_OWN(_myTransform), _sourceTransform,
                _forwardOffset, _offsetFromFinishLinePositionToFirstObject, _offsetBetweenObjects, _laneCount,
                _laneSpacing, _objectTemplate, _objectTemplateLength, _despawnInstancesZOffset, _lastPickupZPosition,
                _instanceList)

void EndlessLaneGenerator::WhenEnabled() {
    _hasReportedFault = false;
    const auto finishLine = engine::FindFirst<GenericStraightRunnerLevelController>()->FinishLineTransform;
    _lastPickupZPosition = finishLine->Position().z + _offsetFromFinishLinePositionToFirstObject;
}

void EndlessLaneGenerator::EachFrame() {
    const float runnerZ = _sourceTransform->Position().z;
    if (_lastPickupZPosition >= runnerZ + _forwardOffset) return;
    DespawnBehind(runnerZ + _despawnInstancesZOffset);
    GenerateUpTo(runnerZ + _forwardOffset);
}

void EndlessLaneGenerator::DespawnBehind(float z) {
    std::erase_if(_instanceList, [z](engine::Ref<engine::Transform> instance) {
        // An emptied Ref is dropped first, since the position check below needs a live transform.
        if (!instance) return true;
        const bool isBehind = instance->Position().z < z;
        if (isBehind) engine::Destroy(&instance->GetSceneObject());
        return isBehind;
    });
}

void EndlessLaneGenerator::GenerateUpTo(float z) {
    while (_lastPickupZPosition < z) {
        // With the defaults, a fill line at 105 and a target of 110 put an object at 110, after
        // the gap, and move the line to 115, which ends the loop.
        const float next = _lastPickupZPosition + (_objectTemplateLength + _offsetBetweenObjects);
        // Without a real advance the loop would never end. This also catches a step so small that
        // float rounding swallows it.
        if (next <= _lastPickupZPosition) return ReportFault("An object's length plus its gap must be more than 0.");
        if (_laneCount < 1) return ReportFault("The lane count must be at least 1.");
        const float x = LaneX(engine::Random::Range(0, _laneCount), _laneCount, _laneSpacing);
        const engine::Vector3 position{x, 0, _lastPickupZPosition + _offsetBetweenObjects};
        _instanceList.emplace_back(engine::Instantiate(_objectTemplate, position, {}, _myTransform)->GetTransform());
        _lastPickupZPosition = next;
    }
}

void EndlessLaneGenerator::ReportFault(std::string_view message) {
    // A fault leaves the fill line unmoved, so the following frames come back here; the flag keeps
    // them quiet.
    if (std::exchange(_hasReportedFault, true)) return;
    engine::Log::Error(message, this);
}

}  // namespace vantric
