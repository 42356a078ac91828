/*
 * Shows short texts through the shared `FloatingTextUI`, at most one for each call of `Spawn`. One
 * component chooses by turn or at random, and can start the text where a world object appears on
 * the screen. The other draws from a private copy of its list, which shrinks until it is empty and
 * is then refilled.
 */
#include "ui/floatingtext/floating_text_spawners.h"

#include "core/services/camera_manager.h"
#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace vantric {

ENGINE_DESCRIBE(SpawnFloatingTextEffect, RootTransform, Prefab, UseRandomSampling, _currentIndex,
                WorldToScreenTransform, TextList, ENGINE_OVERLOAD(Spawn), ENGINE_OVERLOAD(Spawn, std::string),
                SpawnOnReferenceWorldToScreenPosition)
ENGINE_DESCRIBE(SpawnCustomFloatingTextsController, TextList, Spawn)

void SpawnFloatingTextEffect::Spawn() {
    if (!CheckNotEmpty(TextList, "TextList", this)) return;
    if (WorldToScreenTransform) {
        SpawnOnReferenceWorldToScreenPosition(NextText());
    } else {
        Spawn(NextText());
    }
}

void SpawnFloatingTextEffect::Spawn(std::string_view text) const {
    FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText(text, RootTransform, Prefab);
}

void SpawnFloatingTextEffect::SpawnOnReferenceWorldToScreenPosition(std::string_view text) const {
    // Needs `WorldToScreenTransform` to be set: `Spawn()` checks that first, a direct caller must
    // do so itself.
    const auto start = CameraManager::Instance()->Camera->WorldToScreenPoint(WorldToScreenTransform->Position());
    FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText(text, start, RootTransform, Prefab);
}

std::string SpawnFloatingTextEffect::NextText() {
    if (UseRandomSampling) return ListUtilityHyp::GetAtRandomIndex(TextList);
    _currentIndex = engine::SaturatingAdd(_currentIndex, 1);
    // With four texts, an index of 4 wraps to 0 and gives the first.
    return TextList[engine::WrapIndex(_currentIndex, static_cast<int>(TextList.size()))];
}

void SpawnCustomFloatingTextsController::Spawn() {
    if (!CheckNotEmpty(TextList, "TextList", this)) return;
    if (_texts.empty()) {
        // A copy, because drawing removes texts. Changes to `TextList` show only after the next
        // refill.
        _texts = TextList;
        ListUtilityHyp::Shuffle(_texts);
    }
    FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText(ListUtilityHyp::RemoveAtRandomIndexAndReturn(_texts));
}

}  // namespace vantric
