/*
 * Ties each coroutine to the scheduler task that runs it. Awaiting a child passes control straight
 * into it, and its end passes control back to the parent. A Wait parks the whole chain by
 * recording the suspended routine in the task.
 */
#include "engine/routine/routine.h"

#include "engine/routine/scheduler.h"

namespace engine {

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    handle_.promise().task = parent.promise().task;
    handle_.promise().parent = parent;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    if (auto parent = self.promise().parent) return parent;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle routine) {
    RoutineTask* task = routine.promise().task;
    // The innermost routine is resumed later, not the top one; the parents go on by themselves as
    // each child ends.
    task->leaf = routine;
    task->waitStep = scheduler().step();
    task->wakeAt = scheduler().clock(kind) + seconds;
    task->wait = std::move(*this);
}

Wait seconds(float duration) {
    return {Wait::Kind::gameTime, duration, {}};
}
Wait unscaledSeconds(float duration) {
    return {Wait::Kind::unscaledTime, duration, {}};
}
Wait nextStep() {
    return {Wait::Kind::nextStep, 0, {}};
}
Wait endOfStep() {
    return {Wait::Kind::endOfStep, 0, {}};
}
Wait until(std::function<bool()> condition) {
    return {Wait::Kind::condition, 0, std::move(condition)};
}

}  // namespace engine
