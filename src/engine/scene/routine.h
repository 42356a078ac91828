#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/reflect/ref.h"

namespace engine {

class Component;
struct RoutineTask;

/// The result of a function that waits across frames with `co_await`. It does nothing until a component starts it
/// or another routine awaits it. Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if any.
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().Caller; }
    };

    /// The compiler's view of a routine.
    struct promise_type {
        RoutineTask* Task = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // `co_await OtherCRT()` runs the other as part of this routine, like a call.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// One run of a routine. It tests true until that run has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;
    void Stop() const;

private:
    friend class RoutineScheduler;

    RoutineHandle(Ref<Component> owner, uint64_t id) : _owner(owner), _id(id) {}

    Ref<Component> _owner;
    uint64_t _id = 0;
};

/// What a routine waits for. Make one with the functions below; every wait lasts at least one frame, or one step.
class [[nodiscard]] Wait {
public:
    /// Where in a frame the routine goes on.
    enum class Moment { AfterPhysicsStep, MidFrame, EndOfFrame };
    enum class Timer { None, Scaled, Real };

    explicit Wait(Moment moment = Moment::MidFrame) : _moment(moment) {}
    Wait(Timer timer, float seconds) : _timer(timer), _seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    Moment _moment = Moment::MidFrame;
    Timer _timer = Timer::None;
    float _seconds = 0;
    std::function<bool()> _condition;
};

/// Ends in a pause too.
inline Wait NextFrame() {
    return Wait();
}
/// Scaled time: it does not end in a pause.
inline Wait Seconds(float seconds) {
    return {Wait::Timer::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Timer::Real, seconds};
}
inline Wait NextPhysicsStep() {
    return Wait(Wait::Moment::AfterPhysicsStep);
}
/// Ends after the `AfterFrame` hooks of this frame, or of the next when they are over.
inline Wait EndOfFrame() {
    return Wait(Wait::Moment::EndOfFrame);
}

/// Asks once a frame. g++ 12 destroys a lambda's captures twice when it is written inside the `co_await`
/// expression, so capture only `this`, Refs and numbers there.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference, or only plain values");
    return Wait(std::function<bool()>(condition));
}

}  // namespace engine
