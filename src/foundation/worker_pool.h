#pragma once
/// A fixed set of worker threads that run the jobs handed to them in turn. The worker queue keeps it busy; it
/// limits nothing itself, so its caller decides how many jobs may be handed over at once.
///
///     WorkerPool pool(8);
///     pool.submit([] { readTheFile(); });
///
/// The threads start with the pool. Destroying the pool lets them finish every job already handed over, then joins
/// them. A job must not throw: the worker queue wraps each one.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace foundation {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Hands a job to the next free thread, or queues it until one is free.
    void submit(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace foundation
