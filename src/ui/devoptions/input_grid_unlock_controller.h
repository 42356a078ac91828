#pragma once

#include "core/events/safe_event.h"

namespace vantric {

/// What completing a code makes of its `IsUnlocked`: true, false, or the opposite.
enum class InputGridLockType { UnlockOnce, LockAfterUnlocking, Toggle };
ENGINE_ENUM(InputGridLockType, UnlockOnce, LockAfterUnlocking, Toggle)

enum class InputGridUnlockResultType { Progress, Fail, Unlock };
ENGINE_ENUM(InputGridUnlockResultType, Progress, Fail, Unlock)

/// A secret sequence of cells, and how far the user has got in it.
struct InputGridCodeData {
    std::string ID = "ID";
    /// (column, row), from the bottom left.
    std::vector<engine::Vector2Int> CodeCoordinateList;
    int CurrentTapIndex = 0;
    InputGridLockType LockType = InputGridLockType::UnlockOnce;
    bool IsUnlocked = false;

    /// A wrong cell only ends the attempt: it never begins the next. A code without cells always fails.
    InputGridUnlockResultType CheckInput(engine::Vector2Int cell);

    ENGINE_STRUCT(InputGridCodeData)
};

/// Watches for secret sequences of taps on an invisible grid over the whole screen.
class InputGridUnlockController : public engine::Component {
public:
    /// (columns, rows)
    engine::Vector2Int GridSubdivision{3, 3};
    bool CanTrackInput = true;
    std::vector<InputGridCodeData> CodeDataList;
    /// With a code's ID, each time that it is completed.
    SafeEvent<std::string> OnIDUnlocked;

private:
    void EachFrame() override;
    engine::Vector2Int CellAt(engine::Vector2 position) const;

    ENGINE_CLASS(InputGridUnlockController, engine::Component)
};

}  // namespace vantric
