/*
 * Maps a factor through a curve onto a range that the subclass supplies, then hands the value back
 * to the subclass to apply. Apart from that, a text animation resizes the characters' quads every
 * frame.
 */
#include "ui/views/normalized_controllers.h"

namespace vantric {

ENGINE_DESCRIBE(NormalizedFactorController, SetValueOnEnable, ValueOnEnable, Curve, UpdateValueByNormalizedFactor)
ENGINE_DESCRIBE(CanvasGroupNormalizedController, ENGINE_OWN(CanvasGroup), ValueRange)
ENGINE_DESCRIBE(ScaleNormalizedController, ENGINE_OWN(Transform), ValueRange)
ENGINE_DESCRIBE(MeshTextSizeNormalizedController, ENGINE_OWN_OR_CHILD(Text), TextSizeRange)
ENGINE_DESCRIBE(ScaleMeshTextFontSize, Text, FontSizeFactor, InitialFontSize, Scale)
ENGINE_DESCRIBE(TextAnimationIncrease, TextComponent, BaseSize, Amplitude, Frequency, WaveSize)

void NormalizedFactorController::UpdateValueByNormalizedFactor(float t) {
    const engine::Vector2 range = Range();
    // With a range of 50 to 75, a curve value of 0.5 applies 62.5.
    Apply(range.x + (range.y - range.x) * Curve.Evaluate(t));
}

void NormalizedFactorController::WhenEnabled() {
    if (SetValueOnEnable) UpdateValueByNormalizedFactor(ValueOnEnable);
}

void TextAnimationIncrease::EachFrame() {
    std::vector<engine::TextBase::CharacterQuad> quads = TextComponent->CharacterQuads();
    const float now = engine::Time::RealNow();
    for (size_t i = 0; i < quads.size(); ++i) {
        engine::Vector2 center;
        // Averages the corners, so that scaling about this point keeps the character in place.
        for (const engine::Vector2 corner : quads[i]) center += corner / 4;
        // A base of 1 and an amplitude of 0.5 swing the size between 0.5 and 1.5.
        const float size = BaseSize + Amplitude * std::cos(now * Frequency + WaveSize * static_cast<float>(i));
        for (engine::Vector2& corner : quads[i]) corner = center + (corner - center) * size;
    }
    TextComponent->SetCharacterQuads(std::move(quads));
}

}  // namespace vantric
