#pragma once
/// Runs the routines of every component: starts them, resumes those whose wait is over, and ends them with their
/// owner. The world owns one; components reach it through `Component::startRoutine`.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
class Time;

struct RoutineTask {
    RoutineId id = 0;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine, which holds the wait
    Ref<Component> owner;
    const Component* ownerAddress = nullptr;
    Wait wait;
    std::uint64_t waitStep = 0;  // the step in which the wait began
    double wakeAt = 0;           // for timed waits, on the wait's clock
    bool stopped = false;
    bool running = false;
};

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    /// Runs the routine up to its first wait and keeps it if it has not ended.
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    /// Ends every routine of the owner: at once, or at its next wait if it is the one running.
    void stopAll(const Component& owner);
    bool isRunning(RoutineId id) const;

    /// Resumes the routines whose step or time wait is over, in the order they started.
    void resumeDue();
    /// Resumes the routines that wait for the end of the step.
    void resumeEndOfStep();

    std::size_t count() const;
    std::uint64_t step() const;
    double clock(Wait::Kind kind) const;

private:
    void resume(RoutineTask& task);
    bool due(const RoutineTask& task, bool endOfStep) const;
    void end(RoutineTask& task);
    void sweep();
    void runDue(bool endOfStep);

    const Time& time_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineId nextId_ = 1;
};

/// The scheduler of the running world; set by the world.
Scheduler& scheduler();
void setScheduler(Scheduler* scheduler);

}  // namespace engine
