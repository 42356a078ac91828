/*
 * Turns a tween's fraction into a number between two ends, which the derived class shows on its
 * target.
 */
#include "core/sequence/interface_tween_effects.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(TweenNumberEffectBase, _startEndValue)
ENGINE_DESCRIBE(TweenCanvasGroupAlphaEffect, _canvasGroup)
ENGINE_DESCRIBE(TweenImageFillEffect, _image)
ENGINE_DESCRIBE(TweenSliderFillEffect, _slider)

void TweenNumberEffectBase::ShowAt(float fraction) {
    // With ends (2, 6), a blend of 0.25 shows 3.
    Show(VectorUtilityHyp::Lerp(_startEndValue, BlendAt(fraction)));
}

}  // namespace vantric
