#pragma once

#include "engine/canvas/canvas.h"
#include "engine/engine.h"

namespace vantric {

/// Something that a gameplay state shows while it is current.
class ViewBase : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    ENGINE_CLASS(ViewBase, engine::Component)
};

/// A view that is a canvas.
class UIViewBase : public ViewBase {
public:
    engine::Ref<engine::Canvas> Canvas;

    void Show() override { Canvas->SetEnabled(true); }
    void Hide() override { Canvas->SetEnabled(false); }

    ENGINE_CLASS(UIViewBase, ViewBase)
};

}  // namespace vantric
