/*
 * Builds tweens for an anchored position and an image's fill by handing `Tweens::Property` the
 * target, its getter and setter, the end value and the duration.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace engine {

/// Makes the tweens of interface elements.
class CanvasTweens {
public:
    static Tween MoveAnchored(Ref<RectTransform> target, Vector2 to, float duration) {
        return Tweens::Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                                duration);
    }

    static Tween Fill(Ref<Image> target, float to, float duration) {
        return Tweens::Property(target, &Image::Fill, &Image::SetFill, to, duration);
    }
};

}  // namespace engine
