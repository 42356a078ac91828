#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"

namespace vantric {

/// A canvas over the whole screen that takes every hit while it is on. It is one switch, not a count: whoever turns
/// it off releases it for everybody.
class UIBlockManager : public SingletonMono<UIBlockManager> {
public:
    engine::Ref<engine::Canvas> BlockCanvas;
    SafeEvent<bool> OnActiveChanged;

    /// The scene's, else a copy of "common/UIBlockManager". It survives scene loads.
    static engine::Ref<UIBlockManager> Instance();

    bool IsActive() const { return _isActive; }
    /// Does nothing for the present value.
    void SetIsActive(bool isActive);

private:
    bool _isActive = false;

    ENGINE_CLASS(UIBlockManager, engine::Component)
};

}  // namespace vantric
