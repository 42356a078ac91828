#pragma once

#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// A step that raises an event.
class EventEffect : public SequenceEffectBase {
public:
    engine::SceneEvent<> ExecuteEvent;

private:
    void CustomExecute() override;

    ENGINE_CLASS(EventEffect, SequenceEffectBase)
};

/// A step that raises the chosen one of several events.
class SwitchEventEffect : public SequenceEffectBase {
public:
    void SetIndex(int index) { _currentIndex = index; }

private:
    void CustomExecute() override;

    int _currentIndex = 0;
    std::vector<engine::SceneEvent<>> _eventList;

    ENGINE_CLASS(SwitchEventEffect, SequenceEffectBase)
};

}  // namespace vantric
