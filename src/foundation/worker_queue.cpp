/*
 * Actions wait in static queues that update() empties on the main thread, while RunAsync counts a
 * place in numThreads_ before handing a wrapped action to the pool. The wrapper gives the place
 * back when the action ends or throws. Since the queues are static, actions queued before the
 * component exists stay there until its first update().
 */
#include "foundation/worker_queue.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/worker_pool.h"

#include <chrono>
#include <exception>

namespace foundation {
namespace {

constexpr auto fullWait = std::chrono::milliseconds(1);

WorkerPool& pool() {
    static WorkerPool workers(Loom::maxThreads);
    return workers;
}

}  // namespace

void Loom::Initialize() {
    if (!engine::World::exists()) return;
    mainThread_ = std::this_thread::get_id();
    if (current_) return;
    engine::World& world = engine::world();
    engine::Node* root = world.find(rootName);
    if (!root) {
        root = &world.createRoot(std::string(rootName));
        root->keepAcrossLoads();
    }
    Loom* loom = root->get<Loom>();
    if (!loom) loom = &root->add<Loom>();
    current_ = engine::Ref<Loom>(loom);
    // Gives other threads a starting time before the first update(); without it their delays would
    // count from 0 and fall due at once.
    lastGameTime_ = world.time().gameTime();
}

Loom& Loom::Current() {
    Initialize();
    return *current_;
}

void Loom::QueueOnMainThread(std::function<void()> action) {
    std::lock_guard lock(actionsLock_);
    actions_.push_back(std::move(action));
}

void Loom::QueueOnMainThread(std::function<void()> action, float delay) {
    if (delay == 0) {
        QueueOnMainThread(std::move(action));
        return;
    }
    const double due = gameTimeNow() + double(delay);
    std::lock_guard lock(delayedLock_);
    delayed_.push_back({due, std::move(action)});
}

void Loom::RunAsync(std::function<void()> action) {
    if (onMainThread()) Initialize();
    takeThread();
    try {
        pool().submit([action = std::move(action)] {
            runGuarded(action, "on a worker");
            numThreads_.fetch_sub(1);
        });
    } catch (...) {
        // When submit() throws, the wrapper never runs, so the place is given back here.
        numThreads_.fetch_sub(1);
        throw;
    }
}

void Loom::takeThread() {
    // Reading the count and raising it must be one step: callers that both saw seven would otherwise both start.
    int running = numThreads_.load();
    // A failed exchange reloads running. If two callers both read 7, one raises the count to 8;
    // the other fails, sees 8 and sleeps.
    for (;;) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(fullWait);
            running = numThreads_.load();
        } else if (numThreads_.compare_exchange_weak(running, running + 1)) {
            return;
        }
    }
}

bool Loom::onMainThread() {
    const std::thread::id main = mainThread_.load();
    // The default id means that Initialize() has recorded no thread yet; until then any caller
    // counts as the main thread.
    return main == std::thread::id() || main == std::this_thread::get_id();
}

double Loom::gameTimeNow() {
    if (onMainThread() && engine::World::exists()) return engine::world().time().gameTime();
    return lastGameTime_.load();
}

void Loom::runGuarded(const std::function<void()>& action, const char* where) {
    try {
        action();
    } catch (const std::exception& failure) {
        engine::log::error("a queued action failed {}: {}", where, failure.what());
    } catch (...) {
        engine::log::error("a queued action failed {}", where);
    }
}

void Loom::update() {
    const engine::Time& time = engine::gameTime();
    lastGameTime_ = time.gameTime();

    currentActions_.clear();
    {
        std::lock_guard lock(actionsLock_);
        // The lock ends before the actions run, because an action that queues another takes the
        // same lock. What it adds runs in the next step.
        currentActions_.swap(actions_);
    }
    for (const auto& action : currentActions_) runGuarded(action, "on the main thread");

    currentDelayed_.clear();
    {
        std::lock_guard lock(delayedLock_);
        std::vector<Delayed> later;
        // Due actions keep the order they were queued in, not the order of their due times: one
        // due at 5.2 queued before one due at 5.0 runs first when both are reached in the same
        // step.
        for (Delayed& item : delayed_) (time.reached(item.due) ? currentDelayed_ : later).push_back(std::move(item));
        delayed_.swap(later);
    }
    for (const Delayed& item : currentDelayed_) runGuarded(item.action, "on the main thread");
}

void Loom::onDisable() {
    if (current_.get() == this) current_.reset();
}

}  // namespace foundation
