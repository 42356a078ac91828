/*
 * Keeps a component's hooks and routines in step with its own switch and its object's state.
 * MatchObjectState compares the state that should hold with _isRunning and runs a hook only on a
 * change. Routines depend on the object being active, while delayed calls are handed to
 * DelayedCalls without that test.
 */
#include "engine/scene/component.h"

#include "engine/reflect/text.h"
#include "engine/scene/internal/delayed_calls.h"
#include "engine/scene/internal/hook_rounds.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(Component, ENGINE_PROPERTY("enabled", IsEnabled, SetEnabled), ENGINE_FIELD("enabled", _isEnabled),
                SetEnabled, IsActiveAndEnabled, StopAllRoutines)
ENGINE_DESCRIBE(BuiltInComponent)

void Component::SetEnabled(bool isEnabled) {
    // Stored even while the object is inactive; it then counts at the next MatchObjectState on an
    // active one.
    _isEnabled = isEnabled;
    MatchObjectState();
}

bool Component::IsBeingDestroyed() const {
    return _isDoomed || GetSceneObject().IsBeingDestroyed();
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (IsOnActiveObject()) return GetSystem<RoutineScheduler>().Start(*this, name, std::move(routine));
    // A dying component gets its empty handle without an error in the log.
    if (!_isDying) Log::Error(Format("The routine {0} cannot start on an inactive object.", Quoted(name)), this);
    return {};
}

RoutineHandle Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    return StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    // End takes the task out of _routines, as the loop in StopAllRoutines relies on. Walking
    // backwards keeps the indices still to come valid.
    for (size_t i = _routines.size(); i-- > 0;) {
        if (_routines[i]->Name == name) RoutineScheduler::End(*_routines[i]);
    }
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) RoutineScheduler::End(*_routines.back());
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return std::ranges::find(_routines, name, &RoutineTask::Name) != _routines.end();
}

void Component::Schedule(std::string_view name, float delay, float interval, Listener<> action) {
    GetSystem<DelayedCalls>().Add({this, std::string(name), std::move(action), interval}, delay);
}

void Component::CancelCalls(std::string_view name) {
    GetSystem<DelayedCalls>().Cancel(*this, name);
}

std::string Component::Path() const {
    return GetSceneObject().Path();
}

bool Component::IsOnActiveObject() const {
    return !_isDying && GetSceneObject().IsActiveInHierarchy();
}

void Component::CreateIfDue() {
    if (_isCreated || !IsOnActiveObject()) return;
    // Set before the hook runs, so that a SetEnabled inside WhenCreated cannot create the
    // component a second time.
    _isCreated = true;
    Guarded(this, "WhenCreated", [this] { WhenCreated(); });
}

void Component::MatchObjectState() {
    CreateIfDue();
    if (!IsOnActiveObject()) StopAllRoutines();
    // Worked out after CreateIfDue, because WhenCreated may have switched the component off or its
    // object.
    const bool shouldRun = _isEnabled && IsOnActiveObject();
    // The new state is stored before any hook runs, so a hook that calls SetEnabled compares
    // against the current state, and a repeated call does nothing.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;

    if (shouldRun) {
        // Comes before the hook: if WhenEnabled disables the component, NoteStopped then follows
        // Enlist and not the reverse.
        GetSystem<HookRounds>().Enlist(*this);
        Guarded(this, "WhenEnabled", [this] { WhenEnabled(); });
    } else {
        GetSystem<HookRounds>().NoteStopped(*this);
        Guarded(this, "WhenDisabled", [this] { WhenDisabled(); });
    }
}

}  // namespace engine
