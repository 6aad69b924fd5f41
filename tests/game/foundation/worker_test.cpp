/*
 * Runs Loom's worker queue on real threads to check its limit on actions running at once, the
 * return of results to the main thread, and its life across a scene load. Gate holds actions in
 * place, Running counts them, and eventually polls for what other threads bring about. The fixture
 * has its world before it calls Loom::Initialize, and at its end it waits for the workers and
 * expects an empty error log, so a test that provokes errors must take them itself.
 */
#include "foundation/worker_queue.h"

#include "engine/core/log.h"
#include "engine/world.h"
#include "support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace foundation {
namespace {

using namespace std::chrono_literals;

/// Waits up to a few seconds for a condition that other threads make true.
bool eventually(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        // Running out of time only returns false, so the caller has to assert the result.
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A door that actions wait at until the test opens it.
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        // The test of open_ covers an action that arrives after the gate was opened, as well as a
        // wakeup without a notification.
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        {
            // Changing the flag under the mutex keeps a waiter from missing the notification
            // between its check of open_ and its sleep.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

/// Counts the actions running at once and the most that ever did.
struct Running {
    std::atomic<int> now{0};
    std::atomic<int> peak{0};
    std::atomic<int> finished{0};

    std::atomic<int> peakCounted{0};  // the most that the queue itself counted

    void enter() {
        // fetch_add returns the count before the addition, so with seven already inside the eighth
        // action gets 7 and records 8.
        raise(peak, now.fetch_add(1) + 1);
        raise(peakCounted, Loom::numThreads());
    }
    void leave() {
        // Leaves the running count before it is counted as finished, so an action seen as finished
        // is no longer in now.
        now.fetch_sub(1);
        finished.fetch_add(1);
    }
    static void raise(std::atomic<int>& peak, int value) {
        int seen = peak.load();
        // A failed exchange loads the current peak into seen. With a peak of 5 and a value of 7,
        // if another thread stores 8 first, seen becomes 8 and the loop ends without lowering it.
        while (seen < value && !peak.compare_exchange_weak(seen, value)) {
        }
    }
};

class WorkerQueueTest : public ::testing::Test {
protected:
    WorkerQueueTest() {
        // Drops error lines left from earlier, so that the check in the destructor concerns this
        // test alone.
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        Loom::Initialize();
    }
    ~WorkerQueueTest() override {
        // No action may outlive the test's counters.
        EXPECT_TRUE(eventually([] { return Loom::numThreads() == 0; }));
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    engine::World world{{.screenPixels = {720, 1280},
                         .seed = 1,
                         .resources = test::resourcesOver({test::fixtures.parent_path() / "economy"})}};
};

TEST_F(WorkerQueueTest, ANinthActionWaitsUntilOneOfTheEightEnds) {
    Gate gate;
    Running running;
    for (int i = 0; i < Loom::maxThreads; ++i)
        Loom::RunAsync([&] {
            running.enter();
            gate.wait();
            running.leave();
        });
    // All places must be taken before the extra callers start, or one of their actions could get
    // in at once.
    ASSERT_TRUE(eventually([&] { return running.now == Loom::maxThreads; }));

    std::atomic<int> returned{0};
    std::vector<std::thread> callers;
    callers.reserve(3);
    // RunAsync blocks while every place is taken. Calling it from the test's own thread would
    // hang, because that thread opens the gate.
    for (int i = 0; i < 3; ++i)
        callers.emplace_back([&] {
            Loom::RunAsync([&] {
                running.enter();
                running.leave();
            });
            returned.fetch_add(1);
        });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(running.peak, Loom::maxThreads);

    gate.open();
    for (std::thread& caller : callers) caller.join();
    // The joins show only that the last three actions were accepted; this waits for all 8 + 3 = 11
    // to end.
    ASSERT_TRUE(eventually([&] { return running.finished == Loom::maxThreads + 3; }));
    EXPECT_EQ(running.peak, Loom::maxThreads);
}

TEST_F(WorkerQueueTest, ManyThreadsCallingTogetherNeverRunMoreThanEight) {
    constexpr int callers = 64;
    constexpr int actionsEach = 30;
    Running running;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(callers));
    for (int i = 0; i < callers; ++i)
        threads.emplace_back([&] {
            for (int n = 0; n < actionsEach; ++n)
                Loom::RunAsync([&] {
                    running.enter();
                    std::this_thread::sleep_for(200us);
                    running.leave();
                });
        });
    for (std::thread& thread : threads) thread.join();

    ASSERT_TRUE(eventually([&] { return running.finished == callers * actionsEach; }));
    EXPECT_LE(running.peak, Loom::maxThreads);
    EXPECT_LE(running.peakCounted, Loom::maxThreads);
    EXPECT_GT(running.peak, 1);  // they did run side by side
}

TEST_F(WorkerQueueTest, ResultsComeBackOnTheMainThreadInTheNextStep) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread, resultThread;
    std::atomic<bool> workerDone{false};
    std::vector<std::string> order;

    Loom::RunAsync([&] {
        workerThread = std::this_thread::get_id();
        Loom::QueueOnMainThread([&] {
            resultThread = std::this_thread::get_id();
            order.push_back("result");
        });
        // The failure must cost one error line and must not stop the actions queued behind it.
        Loom::QueueOnMainThread([] { throw std::runtime_error("the file is gone"); });
        Loom::QueueOnMainThread([&] { order.push_back("after a failure"); });
        Loom::QueueOnMainThread([&] { order.push_back("delayed from a worker"); }, 0.5f);
        // Set last, so that once the main thread sees it, workerThread is written and all four
        // calls are queued.
        workerDone = true;
    });
    ASSERT_TRUE(eventually([&] { return workerDone.load(); }));
    // Queued after the worker is done, which fixes its place as the last of the three results.
    Loom::QueueOnMainThread([&] { order.push_back("no delay"); }, 0.0f);
    EXPECT_NE(workerThread, mainThread);
    EXPECT_TRUE(order.empty());  // nothing runs between steps

    world.step();
    EXPECT_EQ(resultThread, mainThread);
    EXPECT_EQ(order, (std::vector<std::string>{"result", "after a failure", "no delay"}));
    EXPECT_EQ(engine::log::takeErrors().size(), 1u);

    // Half a second is thirty steps from the step that it was asked in.
    world.runSteps(28);
    // The single step above and these 28 make 29, one short of the thirty; the next step brings
    // the delayed action.
    EXPECT_EQ(order.size(), 3u);
    world.step();
    EXPECT_EQ(order.back(), "delayed from a worker");
}

TEST_F(WorkerQueueTest, TheQueueIsOneComponentOnARootKeptAcrossLoads) {
    Loom& loom = Loom::Current();
    EXPECT_EQ(&Loom::Current(), &loom);
    engine::Node* root = world.find(Loom::rootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&loom.node(), root);

    world.loadSceneNow("NextScene");
    // The same node must still be there, and the call below shows that its queue goes on working
    // in the new scene.
    EXPECT_EQ(world.find(Loom::rootName), root);
    bool ran = false;
    Loom::QueueOnMainThread([&] { ran = true; });
    world.step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace foundation
