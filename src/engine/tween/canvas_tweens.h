#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace engine {

/// Makes the tweens of interface elements.
class CanvasTweens {
public:
    static Tween Fill(Ref<Image> target, float to, float duration) {
        return Tweens::Property(target, &Image::Fill, &Image::SetFill, to, duration);
    }
};

}  // namespace engine
