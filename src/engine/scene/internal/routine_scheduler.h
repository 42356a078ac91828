#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

/// One run of a routine, with the routines that it awaits.
struct RoutineTask {
    Routine Root;
    /// Null once the run has ended.
    Component* Owner = nullptr;
    std::string Name;
    uint64_t Id = 0;

    /// The innermost routine, and the wait in its frame at which it stands; no wait while it runs.
    std::coroutine_handle<> Innermost;
    const Wait* Waiting = nullptr;
    // The wait's moment and timer, copied so that a pass over the runs reads no routine's frame.
    Wait::Moment WaitMoment = Wait::Moment::MidFrame;
    Wait::Timer WaitTimer = Wait::Timer::None;
    int64_t WaitBeganInFrame = 0;
    /// Tells a wait that began during a round from one that the round should end.
    uint64_t WaitBeganInRound = 0;
    double WakeTime = 0;
};

/// Resumes routines when their waits are over, in the order in which they were started.
class RoutineScheduler : public System {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    void Resume(Wait::Moment moment);
    /// Frees the runs that have ended. No routine may be running.
    void DropEnded();

    static void Suspend(Routine::Frame frame, const Wait& wait);
    /// A run that ends itself goes on to its next wait and is not resumed.
    static void End(RoutineTask& task);
    static RoutineTask* Find(RoutineHandle handle);

private:
    bool IsDue(const RoutineTask& task, Wait::Moment moment) const;
    static void Advance(RoutineTask& task);
    /// The run no longer waits: it goes on, or it has ended.
    static void StopWaiting(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    /// How many live runs wait for each moment: a moment that none waits for needs no pass over the runs.
    std::array<int, 3> _waitingFor{};
    /// Runs that have ended since they were last freed: none, and freeing needs no pass.
    int _endedCount = 0;
    uint64_t _lastId = 0;
    uint64_t _round = 0;
};

}  // namespace engine
