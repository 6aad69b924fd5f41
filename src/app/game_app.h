#pragma once
/// The one place that wires the engine, the platform and the game together: the resources, the world and its
/// systems, the save with its lock and its commit at the end of every step, the host's settings and the clock.
/// The window, `vantrope-drive`, the benchmark and the tests all run the game through it.
#include "app/options.h"
#include "platform/service_record.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class World;
class Resources;
}  // namespace engine

namespace platform {
class Preferences;
class SaveFolder;
class WallClock;
class AppServices;
class Http;
class Files;
class AdsNetwork;
class Store;
struct HostConfig;
}  // namespace platform

namespace app {

/// The game cannot start; the message says why, naming the file where there is one.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameApp {
public:
    /// A window plays in real time; a tool runs undrawn on a virtual clock, drawing only when asked for a shot.
    enum class Mode { window, tool };

    GameApp(Options options, Mode mode);
    ~GameApp();
    GameApp(const GameApp&) = delete;

    /// Reads the tables, starts the sound and opens the start scene, which goes on to the scene named by --scene,
    /// else to the usual first one.
    void start();
    /// One step of 1/60 s; `draw`, when given, draws the frame in the step's drawing phase.
    void step(const std::function<void()>& draw = {});

    engine::World& world() { return *world_; }
    engine::Resources& resources() { return *resources_; }
    platform::Preferences& preferences() { return *preferences_; }
    platform::WallClock& clock() { return *clock_; }
    platform::AppServices& services() { return *services_; }
    /// The app store's sandbox, lent to the purchase manager.
    platform::Store& store() { return *store_; }
    /// The analytics, game-service, activity and notification reports of the run.
    platform::ServiceRecord& records() { return records_; }
    const platform::HostConfig& host() const { return *host_; }
    /// The stand-in ads network, lent to the game.
    platform::AdsNetwork& adsNetwork() { return *adsNetwork_; }
    /// Whether an ad card shows and waits for the player.
    bool adCardShows() const;
    const Options& options() const { return options_; }
    Mode mode() const { return mode_; }

    /// The scene the game opens first.
    static constexpr const char* startScene = "Looogo";

private:
    void openSave();
    void makeWorld();
    void announceStorePrices();
    /// The log console of the developer tools, under `--developer` only.
    void placeConsole();

    Options options_;
    Mode mode_;
    std::unique_ptr<platform::SaveFolder> saveFolder_;
    std::unique_ptr<platform::Preferences> preferences_;
    std::unique_ptr<platform::HostConfig> host_;
    std::unique_ptr<platform::AppServices> services_;
    std::unique_ptr<platform::WallClock> clock_;
    std::shared_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::Http> http_;
    std::unique_ptr<platform::Files> files_;
    std::unique_ptr<platform::AdsNetwork> adsNetwork_;
    std::unique_ptr<platform::Store> store_;
    platform::ServiceRecord records_;
};

}  // namespace app
