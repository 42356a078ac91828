/*
 * Three components write a sine of time into something visible on each frame: a sprite's alpha, a
 * number of a material, and a material's alpha. The two alpha pulses count their phase in cycles
 * and blend across a range, while the material number takes radians and is an offset plus an
 * amplitude. Only the material's alpha is put back at the end.
 */
#include "effects/transform/look_oscillators.h"

#include "core/util/vector_utility_hyp.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(SpriteSineAlpha, MySpriteRenderer, SinTimeScale, MinMaxAlpha, CachedColor)
ENGINE_DESCRIBE(MaterialFloatSine, Material, ParamName, Offset, Amplitude, TimeScale, TimeOffset, UseEngineTime,
                CustomTime, CanUpdate, ExecuteInEditMode, CanExecute)
ENGINE_DESCRIBE(MaterialAlphaTween, Material, ColorID, AlphaRange, SinePeriod)

void SpriteSineAlpha::EachFrame() {
    const float wave = UnitSine(SinTimeScale * engine::Time::RealNow());
    MySpriteRenderer->Color = CachedColor.WithAlpha(VectorUtilityHyp::Lerp(MinMaxAlpha, wave));
}

void MaterialFloatSine::EachFrame() {
    if (!CanExecute() || !CanUpdate || !Material) return;
    const float time = UseEngineTime ? engine::Time::Now() : CustomTime;
    Material->SetFloat(ParamName, Offset + Amplitude * std::sin(time * TimeScale + TimeOffset));
}

void MaterialAlphaTween::BeforeFirstFrame() {
    _colorName = ColorID;
    _initialColor = Material->GetColor(_colorName);
}

void MaterialAlphaTween::EachFrame() {
    constexpr float ShortestPeriod = 0.01f;
    constexpr float CyclesToCrest = 0.25f;
    // No colour has been read before BeforeFirstFrame, and without one there is no base for the
    // new alpha.
    if (!_initialColor) return;
    _currentTime += engine::Time::Delta();
    // Keeps the division below from meeting 0. The raised value stays in the field.
    SinePeriod = std::max(SinePeriod, ShortestPeriod);
    const float alpha = VectorUtilityHyp::Lerp(AlphaRange, UnitSine(_currentTime / SinePeriod + CyclesToCrest));
    Material->SetColor(_colorName, _initialColor->WithAlpha(engine::Clamp01(alpha)));
}

void MaterialAlphaTween::WhenDestroyed() {
    // Does nothing if the component goes before its first frame, since it has then changed
    // nothing.
    if (_initialColor && Material) Material->SetColor(_colorName, *_initialColor);
}

}  // namespace vantric
