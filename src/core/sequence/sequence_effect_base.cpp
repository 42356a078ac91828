#include "core/sequence/sequence_effect_base.h"

#include "core/sequence/proxy_id_effect.h"

namespace vantric {

namespace {

/// Counts the steps that are executing inside each other. Once there were too many, the whole chain has to unwind
/// before a step runs again: a loop with two ways back would otherwise branch at every level.
class Nesting {
public:
    Nesting() { ++_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() {
        if (--_depth == 0) _isUnwinding = false;
    }

    bool Admits(const SequenceEffectBase& step) const {
        if (_depth > SequenceEffectBase::MaxNesting && !std::exchange(_isUnwinding, true)) {
            engine::Log::Error("A sequence loops without ever waiting, and was stopped.", &step);
        }
        return !_isUnwinding;
    }

private:
    static inline int _depth = 0;
    static inline bool _isUnwinding = false;
};

}  // namespace

ENGINE_DESCRIBE(SequenceEffectBase, OnPreExecute, OnExecute, ID, SetShouldSkip, Setup, Execute, _executeInEnable, _id,
                _register, _shouldSkip)

void SequenceEffectBase::Execute() {
    const Nesting nesting;
    if (!nesting.Admits(*this)) return;
    OnPreExecute.Invoke();
    if (_shouldSkip) {
        Complete();
    } else {
        CustomExecute();
    }
}

void SequenceEffectBase::WhenEnabled() {
    if (_register) {
        if (const auto registry = ProxyIDEffectController::Instance()) registry->Register(*this);
    }
    if (!_executeInEnable) return;
    Setup();
    Execute();
}

void SequenceEffectBase::BeforeFirstFrame() {
    OnExecuted.AddListener(this, [this] { OnExecute.Invoke(); });
}

void SequenceEffectBase::WhenDisabled() {
    if (_id.empty()) return;
    if (const auto registry = ProxyIDEffectController::Instance()) registry->Unregister(*this);
}

}  // namespace vantric
