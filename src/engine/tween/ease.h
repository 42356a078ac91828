#pragma once

#include "engine/reflect/describe.h"

// clang-format off
#define ENGINE_DETAIL_EASES                                                                                 \
    Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,          \
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,                  \
    InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce
// clang-format on

namespace engine {

/// How a tween's progress follows its time: `In` starts gently, `Out` ends gently.
enum class Ease { ENGINE_DETAIL_EASES };
ENGINE_ENUM(Ease, ENGINE_DETAIL_EASES)

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; some eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
