#pragma once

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

}  // namespace vantric
