/*
 * Stores a colour record, tints renderers with it, and fires a match or mismatch event when a
 * runner enters a piece.
 */
#include "modes/minor/tint_sprint2_play.h"

namespace vantric {

ENGINE_DESCRIBE(TintSprint2Tinted, Renderers, ColorID, TakeInitialColor)
ENGINE_DESCRIBE(TintSprint2Piece, PaintsRunner, OnMatched, OnMismatched)

void TintSprint2Tinted::Setup(const TintSprint2ColorData& data) {
    _color = data;
    for (const auto renderer : Renderers) renderer->Tint = data.Color;
}

void TintSprint2Tinted::TakeInitialColor(engine::Ref<TintSprint2LevelController> level) {
    Setup(level->GetColorDataByID(level->InitialColorID));
}

void TintSprint2Piece::WhenTriggerEntered(engine::Collider& other) {
    const auto runner = other.GetComponentInParent<TintSprint2Tinted>();
    if (!runner) return;
    // Painting comes before the comparison, so a piece that paints hands over its own ID and then
    // reports a match.
    if (PaintsRunner) runner->Setup(_color);
    (runner->ColorID() == ColorID() ? OnMatched : OnMismatched).Invoke();
}

}  // namespace vantric
