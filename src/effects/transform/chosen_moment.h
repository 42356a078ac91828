#pragma once

#include "engine/engine.h"

namespace vantric {

/// The recurring hooks: `EachFrame`, `AfterFrame` and `EachPhysicsStep`.
enum class HookMoment { Frame, Late, Physics };
ENGINE_ENUM(HookMoment, Frame, Late, Physics)

constexpr HookMoment LateIf(bool isLate) {
    return isLate ? HookMoment::Late : HookMoment::Frame;
}

/// The base of components whose fields say in which recurring hook they do their work.
class ChosenMomentBehaviour : public engine::Component {
    virtual HookMoment ChosenMoment() const = 0;
    virtual void AtChosenMoment() = 0;

    void EachFrame() final { RunIfChosen(HookMoment::Frame); }
    void AfterFrame() final { RunIfChosen(HookMoment::Late); }
    void EachPhysicsStep() final { RunIfChosen(HookMoment::Physics); }
    void RunIfChosen(HookMoment moment);

    ENGINE_CLASS(ChosenMomentBehaviour, engine::Component)
};

}  // namespace vantric
