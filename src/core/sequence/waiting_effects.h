#pragma once

#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// Completes after a while of scaled time, once for each time that it was executed.
class DelayEffect : public SequenceEffectBase {
    void CustomExecute() override { StartRoutine("CRT", CRT()); }
    engine::Routine CRT();

    float _delay = 1;  // seconds

    ENGINE_CLASS(DelayEffect, SequenceEffectBase)
};

/// Holds a sequence until something tells it to continue.
class ExternallyEnabledEffect : public SequenceEffectBase {
public:
    void SetCanContinue(bool value) { _canContinue = value; }
    /// Completes the step if it may continue, whether or not it was executed.
    void Continue();

private:
    void CustomExecute() override {}

    bool _canContinue = true;

    ENGINE_CLASS(ExternallyEnabledEffect, SequenceEffectBase)
};

}  // namespace vantric
