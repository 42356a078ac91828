#pragma once

#include "engine/canvas/controls.h"

namespace vantric {

/// Sends the button's clicks to the owner's handler, once however often it is called: a panel that binds its buttons
/// each time it opens does not answer a click twice.
template <class Owner>
void BindClickOnce(engine::Button& button, Owner* owner, void (Owner::*handler)()) {
    button.OnClick.RemoveListener(owner, handler);
    button.OnClick.AddListener(owner, handler);
}

}  // namespace vantric
