#pragma once

#include "core/events/safe_event.h"
#include "engine/engine.h"

namespace vantric {

/// One step of a sequence. It is executed, does its work at once or over time, and then raises OnExecuted.
/// A subclass that overrides a hook calls this class's form as well.
class SequenceEffectBase : public engine::Component {
public:
    /// Instant steps run inside each other. A chain deeper than this is taken for an endless loop, and stopped.
    static constexpr int MaxNesting = 1000;

    engine::SceneEvent<> OnPreExecute;
    /// Follows each completion, from the step's first frame on.
    engine::SceneEvent<> OnExecute;
    /// The step has completed.
    SafeEvent<engine::Ref<SequenceEffectBase>> OnExecuted;

    const std::string& ID() const { return _id; }
    void SetShouldSkip(bool value) { _shouldSkip = value; }

    virtual void Setup() {}
    void Execute();

protected:
    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    void WhenDisabled() override;

    /// The step's work. It calls Complete when that is done, at once or later.
    virtual void CustomExecute() = 0;
    void Complete() { OnExecuted.Invoke(this); }

private:
    bool _executeInEnable = false;
    std::string _id;
    /// Whether it goes into the ProxyIDEffectController when enabled, rather than when first sought.
    bool _register = false;
    bool _shouldSkip = false;

    ENGINE_CLASS(SequenceEffectBase, engine::Component)
};

}  // namespace vantric
