/*
 * Runs coroutines on behalf of components, each as a task that remembers its innermost frame and
 * the wait at which it stands. Start runs a routine up to its first wait, where Suspend records
 * what it waits for; Resume then advances the tasks that are due at a given moment. End only
 * detaches a task from its owner, and DropEnded frees it later, so a task can end while its own
 * code is running.
 */
#include "engine/scene/internal/routine_scheduler.h"

#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/hook_rounds.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    // The owner and the coroutine's promise keep pointers to the task, so it is allocated by
    // itself and stays put when _tasks grows.
    RoutineTask& task = *_tasks.emplace_back(new RoutineTask{std::move(routine), &owner, std::string(name), ++_lastId});
    task.Root._frame.promise().Task = &task;
    task.Innermost = task.Root._frame;
    owner._routines.push_back(&task);
    Advance(task);
    return {owner, task.Id};
}

void RoutineScheduler::Resume(Wait::Moment moment) {
    GetSystem<HookRounds>().RunFirstFrameHooks();
    // A wait that begins during round 8 records 8 and is not due until round 9, so a routine
    // advances at most once in a pass.
    ++_round;
    if (_waitingFor[static_cast<size_t>(moment)] == 0) return;
    // Routines may start others here. The index survives growth of _tasks, and the fixed count
    // leaves newcomers for a later pass.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.Owner && IsDue(task, moment)) Advance(task);
    }
}

void RoutineScheduler::DropEnded() {
    if (_endedCount == 0) return;
    std::erase_if(_tasks, [](const auto& task) { return !task->Owner; });
    _endedCount = 0;
}

void RoutineScheduler::Suspend(Routine::Frame frame, const Wait& wait) {
    const Clock& clock = GetSystem<Clock>();
    RoutineScheduler& scheduler = GetSystem<RoutineScheduler>();
    RoutineTask& task = *frame.promise().Task;
    task.Innermost = frame;
    task.Waiting = &wait;
    task.WaitMoment = wait._moment;
    task.WaitTimer = wait._timer;
    // A run that has ended is never resumed, so its last wait is not counted.
    if (task.Owner) ++scheduler._waitingFor[static_cast<size_t>(wait._moment)];
    task.WaitBeganInFrame = clock.Frame;
    task.WaitBeganInRound = scheduler._round;
    task.WakeTime = (wait._timer == Wait::Timer::Real ? clock.RealNow : clock.Now) + wait._seconds;
}

void RoutineScheduler::End(RoutineTask& task) {
    if (!task.Owner) return;
    // This must precede the clearing of Owner, because StopWaiting lowers the count only for a
    // task that has one.
    StopWaiting(task);
    std::erase(std::exchange(task.Owner, nullptr)->_routines, &task);
    ++GetSystem<RoutineScheduler>()._endedCount;
}

void RoutineScheduler::StopWaiting(RoutineTask& task) {
    if (task.Waiting && task.Owner) --GetSystem<RoutineScheduler>()._waitingFor[static_cast<size_t>(task.WaitMoment)];
    task.Waiting = nullptr;
}

RoutineTask* RoutineScheduler::Find(RoutineHandle handle) {
    if (!handle._owner) return nullptr;
    const auto& running = handle._owner->_routines;
    const auto found = std::ranges::find(running, handle._id, &RoutineTask::Id);
    return found == running.end() ? nullptr : *found;
}

bool RoutineScheduler::IsDue(const RoutineTask& task, Wait::Moment moment) const {
    if (task.WaitMoment != moment || task.WaitBeganInRound == _round) return false;
    if (moment != Wait::Moment::MidFrame) return true;

    const Clock& clock = GetSystem<Clock>();
    // Even a wait of zero seconds lasts until a later frame.
    if (task.WaitBeganInFrame == clock.Frame) return false;
    switch (task.WaitTimer) {
        case Wait::Timer::Scaled: return clock.HasReached(task.WakeTime);
        case Wait::Timer::Real: return clock.RealNow + Clock::Tolerance >= task.WakeTime;
        case Wait::Timer::None: break;
    }
    return true;
}

void RoutineScheduler::Advance(RoutineTask& task) {
    // Kept aside because a routine that ends its own run clears task.Owner before an error could
    // be logged.
    const Component* owner = task.Owner;
    try {
        // While the condition is false the wait stays in place and stays counted. If the condition
        // throws, End below takes it off the count.
        if (task.Waiting && task.Waiting->_condition && !task.Waiting->_condition()) return;
        // The wait lives in the coroutine's frame, so the pointer to it must be dropped before the
        // frame runs on.
        StopWaiting(task);
        task.Innermost.resume();
        if (!task.Root._frame.done()) return;
        task.Root.await_resume();
    } catch (const std::exception& error) {
        Log::Caught(error, owner, task.Name.empty() ? "routine" : task.Name);
    }
    End(task);
}

}  // namespace engine
