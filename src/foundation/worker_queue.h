#pragma once
/// The worker queue: runs actions on worker threads, never more than eight at once, and hands work back to the
/// main thread, where the game's objects may be touched.
///
///     Loom::RunAsync([bytes] {
///         writeFile(bytes);                                   // on a worker thread
///         Loom::QueueOnMainThread([] { showDone(); });        // in the next step, on the main thread
///     });
///
/// `Loom` is a component on a root of its own, "Loom", kept across scene loads. Each step it runs, on the main
/// thread, every action queued for the main thread and then every delayed action that is due (by game time).
///
/// `RunAsync` and `QueueOnMainThread` may be called from any thread. `RunAsync` blocks its caller while eight
/// actions run, however many threads call it together. An action that throws is logged; on a worker it still
/// frees its place, and on the main thread the actions after it still run. `Initialize` and `Current` belong to
/// the main thread. `RunAsync` makes the component only when the main thread calls it, or when no thread has called
/// yet; so the main thread initialises the queue before threads of its own use it.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace foundation {

class Loom final : public engine::Component {
public:
    /// Most actions running on the workers at once.
    static constexpr int maxThreads = 8;
    /// The name of the root that carries the component.
    static constexpr std::string_view rootName = "Loom";

    /// Makes the root and its component once, while a world runs; main thread only.
    static void Initialize();
    /// The component, made if needed; main thread only. Throws `engine::Error` while no world runs.
    static Loom& Current();

    /// Runs the action on the main thread in the next step.
    static void QueueOnMainThread(std::function<void()> action);
    /// Runs it once `delay` seconds of game time have passed; a delay of 0 is the form above.
    static void QueueOnMainThread(std::function<void()> action, float delay);
    /// Runs the action on a worker, waiting first while `maxThreads` actions run.
    static void RunAsync(std::function<void()> action);

    /// Actions running on the workers now.
    static int numThreads() { return numThreads_.load(); }

    void update() override;
    void onDisable() override;

private:
    struct Delayed {
        double due;  // game time
        std::function<void()> action;
    };

    /// Takes a place among the `maxThreads`, waiting 1 ms at a time while there is none.
    static void takeThread();
    static bool onMainThread();
    static double gameTimeNow();
    static void runGuarded(const std::function<void()>& action, const char* where);

    static inline engine::Ref<Loom> current_;
    static inline std::atomic<std::thread::id> mainThread_{};
    static inline std::atomic<int> numThreads_{0};
    // The game time of the last step, for delays asked for off the main thread.
    static inline std::atomic<double> lastGameTime_{0};

    // Queued from any thread, each under its own lock.
    static inline std::mutex actionsLock_;
    static inline std::vector<std::function<void()>> actions_;
    static inline std::mutex delayedLock_;
    static inline std::vector<Delayed> delayed_;

    // What this step runs, taken out of the queues so that the actions may queue more.
    std::vector<std::function<void()>> currentActions_;
    std::vector<Delayed> currentDelayed_;
};

}  // namespace foundation
