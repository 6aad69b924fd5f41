/*
 * Keeps one task for each started routine and resumes its innermost coroutine when the recorded
 * wait is due. The world's step drives two passes, one for ordinary waits and one for end-of-step
 * waits, which share the same list. An ended task only loses its frame and stays in the list with
 * an empty handle until the sweep that closes a pass, so indexes and references hold while
 * routines start or stop others.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

#include <algorithm>

namespace engine {
namespace {

Scheduler* current = nullptr;

}  // namespace

Scheduler& scheduler() {
    if (!current) throw Error("no world is running");
    return *current;
}

void setScheduler(Scheduler* scheduler) {
    current = scheduler;
}

Scheduler::~Scheduler() {
    for (auto& task : tasks_)
        if (task->top) task->top.destroy();
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->top = routine.release();
    task->leaf = task->top;
    task->owner = owner;
    task->ownerAddress = &owner;
    // Must be set before the first resume: each wait finds its task through the promise, and
    // awaited children copy the pointer from their parent.
    task->top.promise().task = task.get();
    // The list owns tasks by pointer, so this reference stays valid when the routine starts others
    // and the vector grows.
    auto& started = *tasks_.emplace_back(std::move(task));
    resume(started);
    return started.id;
}

void Scheduler::stop(RoutineId id) {
    // A running coroutine must not be destroyed, so it is only marked; resume ends it once it
    // suspends.
    for (auto& task : tasks_)
        if (task->id == id) task->running ? void(task->stopped = true) : end(*task);
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& task : tasks_)
        if (task->ownerAddress == &owner) task->running ? void(task->stopped = true) : end(*task);
}

bool Scheduler::isRunning(RoutineId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& task) { return task->id == id && task->top && !task->stopped; });
}

std::size_t Scheduler::count() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->top && !task->stopped; });
}

std::uint64_t Scheduler::step() const {
    return time_.step();
}

double Scheduler::clock(Wait::Kind kind) const {
    return kind == Wait::Kind::unscaledTime ? time_.unscaledTime() : time_.gameTime();
}

void Scheduler::resumeDue() {
    runDue(false);
}
void Scheduler::resumeEndOfStep() {
    runDue(true);
}

void Scheduler::runDue(bool endOfStep) {
    // Routines started while this runs are resumed from their first wait on, in a later pass.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.top) continue;
        const Component* owner = task.owner.get();
        // Being switched off for one pass is enough: the routine is ended for good, not paused.
        if (task.stopped || !owner || !owner->isActiveAndEnabled()) {
            end(task);
            continue;
        }
        bool ready = false;
        try {
            ready = due(task, endOfStep);
        } catch (const std::exception& error) {
            log::error("wait of {} failed: {}", owner->typeName(), error.what());
            end(task);
        }
        if (ready) resume(task);
    }
    sweep();
}

bool Scheduler::due(const RoutineTask& task, bool endOfStep) const {
    using Kind = Wait::Kind;
    const Wait& wait = task.wait;
    if ((wait.kind == Kind::endOfStep) != endOfStep) return false;
    // A wait begun in step 7 is due in step 8 at the earliest, even for zero seconds.
    if (time_.step() <= task.waitStep) return false;
    switch (wait.kind) {
        case Kind::gameTime: return time_.reached(task.wakeAt);
        case Kind::unscaledTime: return time_.reachedUnscaled(task.wakeAt);
        case Kind::condition: return !wait.condition || wait.condition();
        case Kind::nextStep:
        case Kind::endOfStep: return true;
    }
    return false;
}

void Scheduler::resume(RoutineTask& task) {
    // A routine's own faults arrive through its promise; resuming never throws.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // Only the top promise is read, because a child's failure is rethrown in its parent and
    // arrives here if nobody catches it.
    if (auto failure = task.top.promise().failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            log::error("routine of {} failed: {}", task.owner ? task.owner->typeName() : "a destroyed component",
                       error.what());
        }
        end(task);
    } else if (task.top.done() || task.stopped) {
        end(task);
    }
}

void Scheduler::end(RoutineTask& task) {
    if (!task.top || task.running) return;
    // The handle is emptied before the frame is destroyed, so a destructor in the frame that stops
    // this routine again finds nothing left to end.
    auto top = std::exchange(task.top, {});
    task.leaf = {};
    top.destroy();
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->top; });
}

}  // namespace engine
