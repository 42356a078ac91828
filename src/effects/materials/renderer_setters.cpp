/*
 * Passes a colour, an opacity or a shadow mode on to the component that each setter refers to. The
 * overloads without an argument, in the header, feed the stored field into the versions here.
 * Nothing runs per frame, so a changed field shows only after the next call.
 */
#include "effects/materials/renderer_setters.h"

#include "core/util/vector_utility_hyp.h"
#include "effects/particles/particle_system_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SetLineRendererColor, Color, ENGINE_OWN(LineRenderer), ENGINE_OVERLOAD(SetColor, engine::Color),
                ENGINE_OVERLOAD(SetColor))
ENGINE_DESCRIBE(SetParticleSystemStartColorEffect, Color, ENGINE_OWN_OR_CHILD(ParticleSystem),
                ENGINE_OVERLOAD(SetColor, engine::Color), ENGINE_OVERLOAD(SetColor))
ENGINE_DESCRIBE(SetSpriteRendererAlphaEffect, ENGINE_OWN_OR_CHILD(SpriteRenderer), AlphaRange, SetFactor,
                SetFactorInverse)
ENGINE_DESCRIBE(SetLightShadowsMode, ENGINE_OWN(Light), LightShadowsType, ENGINE_OVERLOAD(Apply, int),
                ENGINE_OVERLOAD(Apply))
ENGINE_DESCRIBE(SetRendererSortingOrder, ENGINE_OWN(Renderer))

void SetLineRendererColor::SetColor(engine::Color c) {
    LineRenderer->SetEndColor(c);
    LineRenderer->SetStartColor(c);
}

void SetParticleSystemStartColorEffect::SetColor(engine::Color c) {
    ParticleSystemUtilityHyp::SetStartColor(*ParticleSystem, c);
}

void SetSpriteRendererAlphaEffect::SetFactor(float f) {
    // The factor is clamped before it is mapped, so the opacity stays within AlphaRange: for 0.2
    // to 0.6, a factor of 0.5 gives 0.4 and a factor of 3 gives 0.6.
    const float alpha = VectorUtilityHyp::Lerp(AlphaRange, engine::Clamp01(f));
    SpriteRenderer->Color = SpriteRenderer->Color.WithAlpha(alpha);
}

void SetLightShadowsMode::Apply(int typeValue) {
    // The test relies on None and Soft being the lowest and highest of consecutive constants.
    if (typeValue < None || typeValue > Soft) {
        return engine::Log::Error(engine::Format("{0} is no shadow type: 0, 1 and 2 are.", typeValue), this);
    }
    // Two flags encode three modes: 0 sets both off, 1 casts without softness, 2 sets both on.
    Light->CastShadows = typeValue != None;
    Light->SoftShadows = typeValue == Soft;
}

}  // namespace vantric
