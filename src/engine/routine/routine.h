#pragma once
/// Routines: C++20 coroutines owned by a component, resumed by the step.
///
///     Routine Panel::enter() {
///         co_await seconds(0.1f);
///         tween(node()).moveY(0, 0.23f);
///         co_await until([&] { return ready; });
///     }
///     startRoutine(enter());
///
/// A routine runs at once up to its first wait. Every wait lasts at least one step; game-time waits follow the time
/// scale. A routine ends when its component is switched off or destroyed, or when it is stopped; one that stops
/// itself runs on to its next wait. `co_await other()` runs `other` as part of this routine and resumes when it ends;
/// an exception left uncaught ends the routine that it left and is logged.
///
/// Take arguments by value, and never make a capturing lambda a coroutine: both dangle. A condition that captures
/// by value goes into a local before it is awaited (`auto done = until([request] {...}); co_await done;`): the
/// compiler of Debian 12 (GCC 12) destroys a lambda that stands inside a `co_await` expression twice.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

struct RoutineTask;

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { gameTime, unscaledTime, nextStep, endOfStep, condition };

    Kind kind = Kind::nextStep;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// Game seconds, following the time scale.
Wait seconds(float duration);
/// Real seconds, going on at time scale 0.
Wait unscaledSeconds(float duration);
Wait nextStep();
/// The end of this step, after drawing; at least one step later when waited from an end-of-step phase.
Wait endOfStep();
/// Checked once a step, from the next step on.
Wait until(std::function<bool()> condition);

using RoutineId = std::uint64_t;

}  // namespace engine
