#pragma once

#include "engine/scene/listener.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_member.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// The hooks for which the engine notes who overrides them, so that it visits nobody else. The first few recur.
enum class Hook {
    EachFrame,
    EachPhysicsStep,
    AfterFrame,
    EachImmediatePass,
    BeforeFirstFrame,
    WhenTriggerEntered,
    WhenTriggerStayed,
    WhenTriggerExited,
    WhenCollisionEntered,
    WhenCollisionStayed,
    WhenCollisionExited,
    WhenBecameVisible,
    WhenBecameInvisible,
    WhenMoved,
    WhenTriggerEntered2D,
    WhenTriggerExited2D,
    WhenCollisionEntered2D,
    WhenCollisionExited2D,
};

inline constexpr size_t RecurringHookCount = 4;

/// A piece of behaviour or data on a scene object. A subclass overrides the hooks that it needs; only the engine
/// calls them, and it logs what they throw.
class Component : public SceneMember {
public:
    /// Once, when the object is first active, also on a disabled component. Fields and references are filled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before any recurring hook of this component.
    virtual void BeforeFirstFrame() {}
    virtual void EachPhysicsStep() {}
    virtual void EachFrame() {}
    /// After every EachFrame, routine, tween and animation.
    virtual void AfterFrame() {}
    /// Where immediate-mode labels and buttons are drawn.
    virtual void EachImmediatePass() {}
    virtual void WhenDisabled() {}
    /// Only on a component that was created.
    virtual void WhenDestroyed() {}

    virtual void WhenApplicationPaused(bool /*isPaused*/) {}
    /// Before anything is destroyed, also on an inactive object.
    virtual void WhenApplicationQuits() {}

    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerStayed(Collider& /*other*/) {}
    virtual void WhenTriggerExited(Collider& /*other*/) {}
    virtual void WhenCollisionEntered(const Collision&) {}
    virtual void WhenCollisionStayed(const Collision&) {}
    virtual void WhenCollisionExited(const Collision&) {}
    // The same in the x-y plane.
    virtual void WhenTriggerEntered2D(Collider2D& /*other*/) {}
    virtual void WhenTriggerExited2D(Collider2D& /*other*/) {}
    virtual void WhenCollisionEntered2D(const Collision2D&) {}
    virtual void WhenCollisionExited2D(const Collision2D&) {}

    /// A renderer of this object came into some camera's view, or left the last one's.
    virtual void WhenBecameVisible() {}
    virtual void WhenBecameInvisible() {}

    /// For the engine's own components. The world pose changed for the first time since it was last read.
    /// The hook may only take a note: it runs in the middle of a change to the hierarchy.
    virtual void WhenMoved() {}

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Whether it goes at the end of this frame, alone or with its object.
    bool IsBeingDestroyed() const;

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed,
    /// not when the component is disabled. On an inactive object it is refused with an error.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    /// One name can run many times.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Stops every routine of that name, then starts this one.
    RoutineHandle RestartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Calls a method, or a lambda, after scaled seconds: also on an inactive object, but not once destroyed.
    template <class Callee>
    void CallLater(std::string_view name, float delay, Callee callee) {
        CallRepeatedly(name, delay, 0, std::move(callee));
    }

    /// The same, and again at every interval.
    template <class Callee>
    void CallRepeatedly(std::string_view name, float delay, float interval, Callee callee) {
        Schedule(name, delay, interval, Bind(std::move(callee)));
    }

    /// Cancels the delayed calls of that name, or all of this component.
    void CancelCalls(std::string_view name = {});

    std::string Path() const override;

    bool Overrides(Hook hook) const { return (_hooks & (1u << static_cast<int>(hook))) != 0; }

    /// The hooks that `T` overrides: those that its name no longer reaches as this class's own.
    template <class T>
    static constexpr uint32_t TraitsOf() {
#define ENGINE_DETAIL_HOOK(hook) (requires { IsInherited(&T::hook); } ? 0 : 1u << static_cast<int>(Hook::hook)) |
        return ENGINE_DETAIL_EACH(ENGINE_DETAIL_HOOK, EachFrame, EachPhysicsStep, AfterFrame, EachImmediatePass,
                                  BeforeFirstFrame, WhenTriggerEntered, WhenTriggerStayed, WhenTriggerExited,
                                  WhenCollisionEntered, WhenCollisionStayed, WhenCollisionExited, WhenBecameVisible,
                                  WhenBecameInvisible, WhenMoved, WhenTriggerEntered2D, WhenTriggerExited2D,
                                  WhenCollisionEntered2D, WhenCollisionExited2D) 0;
#undef ENGINE_DETAIL_HOOK
    }

protected:
    Component() = default;

private:
    friend class HookRounds;
    friend class RoutineScheduler;
    friend class Scene;
    friend class SceneMember;
    friend class SceneObject;

    template <class... Parameters>
    static void IsInherited(void (Component::*)(Parameters...));

    template <class T, class Result>
    Listener<> Bind(Result (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    template <class Lambda>
    Listener<> Bind(Lambda lambda) {
        return {this, std::move(lambda)};
    }
    void Schedule(std::string_view name, float delay, float interval, Listener<> action);

    bool IsOnActiveObject() const;
    void CreateIfDue();
    /// Runs the created, enabled or disabled hook if the state calls for it. Harmless at any time.
    void MatchObjectState();

    bool _isEnabled = true;
    bool _isCreated = false;
    bool _hasStarted = false;
    bool _isRunning = false;
    bool _isDoomed = false;
    bool _isDying = false;
    uint8_t _listedIn = 0;
    uint32_t _hooks = 0;
    /// The place in the order of creation.
    uint64_t _serial = 0;
    std::vector<RoutineTask*> _routines;

    ENGINE_CLASS(Component, Object)
};

/// The base of the engine's own components. They are created and enabled before the game's components of the same
/// activation, so that a game's hook finds bodies, renderers and sources ready.
class BuiltInComponent : public Component {
public:
    /// The object or one above it got another parent.
    virtual void WhenReparented() {}
    virtual void WhenLayerChanged() {}

protected:
    BuiltInComponent() = default;

    ENGINE_CLASS(BuiltInComponent, Component)
};

}  // namespace engine
