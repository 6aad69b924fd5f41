/*
 * Each thread loops in work(), taking the oldest job from one shared queue that submit() fills.
 * The mutex guards both the queue and the stop flag, and a job runs after the lock is released, so
 * a job may itself submit another.
 */
#include "foundation/worker_pool.h"

namespace foundation {

WorkerPool::WorkerPool(std::size_t threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the lock, so a thread that has just tested the wait condition but does not
        // sleep yet cannot miss the wake-up and hang the join.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Jobs handed over before the end still run: their callers were told they would.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace foundation
