/*
 * Connects co_await to the scheduler: awaiting a Routine enters its frame directly, while awaiting
 * a Wait hands the waiting frame to RoutineScheduler.
 */
#include "engine/scene/routine.h"

#include "engine/scene/internal/routine_scheduler.h"

namespace engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().Task = caller.promise().Task;
    _frame.promise().Caller = caller;
    // Resumes the inner frame at once; Caller must be set by now, because final_suspend hands
    // control back to it.
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
}

RoutineHandle::operator bool() const {
    return RoutineScheduler::Find(*this) != nullptr;
}

void RoutineHandle::Stop() const {
    if (RoutineTask* task = RoutineScheduler::Find(*this)) RoutineScheduler::End(*task);
}

void Wait::await_suspend(Routine::Frame waiting) const {
    RoutineScheduler::Suspend(waiting, *this);
}

}  // namespace engine
