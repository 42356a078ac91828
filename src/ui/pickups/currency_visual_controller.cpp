/*
 * Keeps the coin display up to date and runs the flying coins. The spawning methods all end in
 * Spawn, which places a coin on the screen, aims it at the display and gives it its amount. The
 * balance is untouched until the coin reports completion; then the callback adds the amount
 * through CurrencyController, whose change event updates the number and pulses the image.
 */
#include "ui/pickups/currency_visual_controller.h"

#include "core/progression/currency_controller.h"
#include "core/services/camera_manager.h"
#include "core/util/text_widgets.h"
#include "ui/floatingtext/floating_text.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(CurrencyVisualController, Instance, RootRectTransform, TargetRectTransform, CurrencyAmountText,
                CurrencyAmountText_MeshText, RestartableScaleTweenCurrencyImage, CurrencyFloatingPrefab,
                CurrencyWithNumberFloatingPrefab, DefaultSourcePositionOffset, DefaultTargetPositionOffset,
                OnCurrencyChangedCallback, ENGINE_OVERLOAD(SpawnCurrencySingleAtPosition, Vector3),
                ENGINE_OVERLOAD(SpawnCurrencySingleAtPosition, Vector3, Vector3),
                ENGINE_OVERLOAD(SpawnCurrencyCustomAmountAtPosition, Vector3, int),
                ENGINE_OVERLOAD(SpawnCurrencyCustomAmountAtPosition, Vector3, int, Vector3))

void CurrencyVisualController::WhenCreated() {
    const auto currency = CurrencyController::Instance();
    currency->OnCurrencyChanged.AddListener(this, &CurrencyVisualController::OnCurrencyChangedCallback);
    // The event tells of changes only, so the amount at the start is written by a direct call. It
    // pulses the image once as well.
    OnCurrencyChangedCallback(currency->CurrentCurrency());
}

void CurrencyVisualController::OnCurrencyChangedCallback(int amount) {
    WriteText(CurrencyAmountText, CurrencyAmountText_MeshText, std::to_string(amount));
    RestartableScaleTweenCurrencyImage->StartScale();
}

void CurrencyVisualController::SpawnCurrencySingleAtPosition(Vector3 worldSpacePosition, Vector3 customOffset) {
    // The empty text makes Spawn leave the prefab's own text alone.
    Spawn(CurrencyFloatingPrefab, worldSpacePosition, customOffset, 1, {});
}

void CurrencyVisualController::SpawnCurrencyCustomAmountAtPosition(Vector3 worldSpacePosition, int amount,
                                                                   Vector3 customOffset) {
    Spawn(CurrencyWithNumberFloatingPrefab, worldSpacePosition, customOffset, amount, "+" + std::to_string(amount));
}

void CurrencyVisualController::SpawnCurrencyAmount(Vector3 worldSpacePosition, int amount, bool displayAmountIfSingle,
                                                   std::optional<Vector3> customOffset) {
    const Vector3 offset = customOffset.value_or(DefaultSourcePositionOffset);
    // With displayAmountIfSingle off, an amount of 1 gives the plain coin, while 5 still gives the
    // numbered one with "+5".
    if (amount != 1 || displayAmountIfSingle) {
        SpawnCurrencyCustomAmountAtPosition(worldSpacePosition, amount, offset);
    } else {
        SpawnCurrencySingleAtPosition(worldSpacePosition, offset);
    }
}

void CurrencyVisualController::OnFloatingTextCompletedSafeCallback(engine::Ref<FloatingText> text) {
    // The amount is read from the coin itself, so several coins in the air each pay their own.
    CurrencyController::Instance()->AddCurrency(text->Amount);
}

void CurrencyVisualController::Spawn(engine::Ref<engine::SceneObject> prefab, Vector3 worldSpacePosition,
                                     Vector3 offset, int amount, std::string_view text) {
    // The offset is added after the conversion, so it counts in screen units: a point at (400,
    // 300) with an offset of (0, 50) starts at (400, 350), however far away the world position is.
    const Vector3 screen = CameraManager::Instance()->Camera->WorldToScreenPoint(worldSpacePosition);
    const auto coin = engine::Instantiate(prefab, screen + offset, {}, RootRectTransform);
    const auto floatingText = coin->GetComponent<FloatingText>();
    // The target is read once here and handed over as a position, including the default target
    // offset.
    floatingText->AimAt(TargetRectTransform->Position() + DefaultTargetPositionOffset);
    if (!text.empty()) floatingText->SetText(text);
    floatingText->Amount = amount;
    // Enabled only after the target, text and amount are in place, so that whatever the coin does
    // on being enabled finds them set.
    floatingText->SetEnabled(true);
    // This subscription is what gets the coin paid; without it the coin would fly and add nothing.
    floatingText->OnCompletedSafe.AddListener(this, &CurrencyVisualController::OnFloatingTextCompletedSafeCallback);
}

}  // namespace vantric
