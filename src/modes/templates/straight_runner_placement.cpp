/*
 * Sorts placed pieces into rows by z and, when one piece reports its activation, deactivates the
 * others in its row. Setup gathers the rows from the pieces that exist at that moment, so a piece
 * placed later belongs to none.
 */
#include "modes/templates/straight_runner_placement.h"

namespace vantric {

ENGINE_DESCRIBE(GenericStraightRunnerObjectPositionSetController, ENGINE_OWN(_transform), OnDeactivate, Z, Activate,
                Deactivate)
ENGINE_DESCRIBE(GenericStraightRunnerObjectPositionSetMainController, OnActivate)
ENGINE_DESCRIBE(GenericStraightRunnerOffsetEffect, ENGINE_OWN(_transform), _offset, Setup)

void GenericStraightRunnerObjectPositionSetMainController::Setup() {
    _dict.clear();
    for (const RowMember member : engine::FindAll<GenericStraightRunnerObjectPositionSetController>()) {
        // The last level's pieces may be here until the end of the frame.
        if (member->IsBeingDestroyed()) continue;
        _dict[member->Z()].push_back(member);
        member->OnActivate.AddListener(this, &ThisClass::OnActivate);
    }
}

void GenericStraightRunnerObjectPositionSetMainController::OnActivate(RowMember member) {
    // The z is read afresh, so a piece must keep the z it had in Setup to find its own row.
    const auto found = _dict.find(member->Z());
    if (found == _dict.end()) return;
    // A copy, since a listener may end the level.
    const std::vector<RowMember> row = found->second;
    for (const RowMember other : row) {
        if (other && other != member) other->Deactivate();
    }
}

void GenericStraightRunnerOffsetEffect::Setup(float x, int, int) {
    // Only the sign of x counts: with _offset 0.2, an x of -1.5 shifts the piece by -0.2. The
    // shift adds up if called twice.
    _transform->SetLocalPosition(_transform->LocalPosition() + _transform->Right() * (_offset * engine::Sign(x)));
}

}  // namespace vantric
