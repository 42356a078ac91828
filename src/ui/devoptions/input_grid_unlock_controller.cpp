/*
 * Turns each press into a grid cell and offers that cell to every code in turn, so several
 * sequences advance independently. Each code keeps its own position in CurrentTapIndex, and
 * OnIDUnlocked is raised for those that the cell completes.
 */
#include "ui/devoptions/input_grid_unlock_controller.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(InputGridCodeData, ID, CodeCoordinateList, CurrentTapIndex, LockType, IsUnlocked)
ENGINE_DESCRIBE(InputGridUnlockController, GridSubdivision, CanTrackInput, CodeDataList)

InputGridUnlockResultType InputGridCodeData::CheckInput(engine::Vector2Int cell) {
    // Reset up front, so failing and completing both start over; only a correct cell before the
    // last puts a position back. A code of three cells goes 0, 1, 2, then 0 with Unlock.
    const int index = std::exchange(CurrentTapIndex, 0);
    const auto length = std::ssize(CodeCoordinateList);
    if (index < 0 || index >= length || CodeCoordinateList[index] != cell) return InputGridUnlockResultType::Fail;
    if (index + 1 < length) {
        CurrentTapIndex = index + 1;
        return InputGridUnlockResultType::Progress;
    }
    // Unlock is returned whatever the lock type, so the event is raised even when IsUnlocked
    // becomes false.
    IsUnlocked = LockType == InputGridLockType::Toggle ? !IsUnlocked : LockType == InputGridLockType::UnlockOnce;
    return InputGridUnlockResultType::Unlock;
}

void InputGridUnlockController::EachFrame() {
    if (!CanTrackInput || !engine::Input::WasPressed()) return;
    const engine::Vector2Int cell = CellAt(engine::Input::PointerPosition());
    // By index: a listener may change the list.
    for (size_t i = 0; i < CodeDataList.size(); ++i) {
        InputGridCodeData& code = CodeDataList[i];
        if (code.CheckInput(cell) == InputGridUnlockResultType::Unlock) OnIDUnlocked.Invoke(code.ID);
    }
}

engine::Vector2Int InputGridUnlockController::CellAt(engine::Vector2 position) const {
    // On a 3 by 3 grid and a 1920 by 1080 screen, (1000, 300) scales to (3000, 900), then 1.56 and
    // 0.83 round down to cell (1, 0).
    const engine::Vector2 scaled = engine::Scale(position, engine::ToVector2(GridSubdivision));
    const engine::Vector2 screen = engine::ToVector2(engine::Screen::Size());
    return {engine::FloorToInt(scaled.x / screen.x), engine::FloorToInt(scaled.y / screen.y)};
}

}  // namespace vantric
