#pragma once

#include <optional>

#include "core/services/singleton_mono.h"
#include "effects/transform/scale_tweens.h"
#include "engine/canvas/text.h"

namespace vantric {

class FloatingText;

/// Shows the coins on the screen, and sends coins flying to that display, which pay their amount when they arrive.
class CurrencyVisualController : public SingletonMono<CurrencyVisualController> {
public:
    /// Where flying coins live.
    engine::Ref<engine::RectTransform> RootRectTransform;
    /// Where they fly to.
    engine::Ref<engine::RectTransform> TargetRectTransform;
    // The amount goes into the plain text if there is one, else into the mesh text.
    engine::Ref<engine::Text> CurrencyAmountText;
    engine::Ref<engine::MeshText> CurrencyAmountText_MeshText;
    /// Pulses on every change.
    engine::Ref<RestartableScaleTween> RestartableScaleTweenCurrencyImage;
    /// A coin without a number, worth 1.
    engine::Ref<engine::SceneObject> CurrencyFloatingPrefab;
    /// A coin that shows "+" and its amount.
    engine::Ref<engine::SceneObject> CurrencyWithNumberFloatingPrefab;
    /// On the screen, added to where a coin starts.
    engine::Vector3 DefaultSourcePositionOffset;
    /// Added to where coins fly to.
    engine::Vector3 DefaultTargetPositionOffset;

    void OnCurrencyChangedCallback(int amount);
    void SpawnCurrencySingleAtPosition(engine::Vector3 worldSpacePosition) {
        SpawnCurrencySingleAtPosition(worldSpacePosition, DefaultSourcePositionOffset);
    }
    void SpawnCurrencySingleAtPosition(engine::Vector3 worldSpacePosition, engine::Vector3 customOffset);
    void SpawnCurrencyCustomAmountAtPosition(engine::Vector3 worldSpacePosition, int amount) {
        SpawnCurrencyCustomAmountAtPosition(worldSpacePosition, amount, DefaultSourcePositionOffset);
    }
    void SpawnCurrencyCustomAmountAtPosition(engine::Vector3 worldSpacePosition, int amount,
                                             engine::Vector3 customOffset);
    /// The numbered coin, or for a single coin with `displayAmountIfSingle` off the plain one. Without a custom
    /// offset the default one counts.
    void SpawnCurrencyAmount(engine::Vector3 worldSpacePosition, int amount, bool displayAmountIfSingle,
                             std::optional<engine::Vector3> customOffset);
    /// Pays a coin's amount when it has arrived.
    void OnFloatingTextCompletedSafeCallback(engine::Ref<FloatingText> text);

private:
    void WhenCreated() override;
    void Spawn(engine::Ref<engine::SceneObject> prefab, engine::Vector3 worldSpacePosition, engine::Vector3 offset,
               int amount, std::string_view text);

    ENGINE_CLASS(CurrencyVisualController, engine::Component)
};

}  // namespace vantric
