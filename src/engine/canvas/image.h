#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENGINE_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

/// A sprite, or without one a plain panel. A sprite that has a border is drawn in nine slices.
class Image : public Graphic {
public:
    Ref<engine::Sprite> Sprite;
    bool PreserveAspect = false;
    engine::FillMethod FillMethod = engine::FillMethod::None;
    /// Fills from the right, from the top, or anticlockwise.
    bool FillReversed = false;
    /// At most half the shorter side counts, so a large radius makes a pill or a disc. Not for a sliced sprite.
    float CornerRadius = 0;
    /// Unless clear, the colour runs to this one at the lower edge. Its opacity is relative to that of `Color`.
    engine::Color BottomColor = engine::Color::Clear;

    /// The part that shows, in 0..1, when there is a fill method.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void Paint(Painter& painter) const override;
    bool CanSwell() const override { return !Sprite; }

private:
    void WhenCreated() override;
    Rect ShownRect() const;

    float _fill = 1;

    ENGINE_CLASS(Image, Graphic)
};

/// A part of a texture, stretched over the rectangle.
class RawImage : public Graphic {
public:
    Ref<engine::Texture> Texture;
    Rect UvRect{0, 0, 1, 1};

    void Paint(Painter& painter) const override;

    ENGINE_CLASS(RawImage, Graphic)
};

}  // namespace engine
