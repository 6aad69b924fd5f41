#include "app/driver.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "entries.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/native_messages.h"
#include "foundation/user_manager.h"

#include <stdlib.h>

#include <cstdlib>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The methods that the game's receivers answer, and one that none does.
constexpr std::array<std::string_view, 10> methods = {
    "GoogleCallBack", "PayReward", "CommodityPricesSave", "SaveGoogleID", "ShowProductList",
    "PayError",       "OpenQuit",  "invokeMetaCallback",  "IOSToU",       "NoSuchMethod",
};
constexpr std::size_t linesAtMost = 16;

/// The whole game, started once on the map with a save of its own, to which every input's messages go.
class RunningGame {
public:
    /// The game lives to the end of the process and is never taken down: managers that the messages made after
    /// it would be gone before it at exit, and its own end is not what is fed here.
    static RunningGame& get() {
        static RunningGame* game = new RunningGame;
        return *game;
    }
    void run(std::string_view command) { driver_->run(command); }

private:
    RunningGame() {
        engine::log::setPrinted(false);
        auto pattern = (fs::temp_directory_path() / "vantrope-fuzz-messages-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        folder_ = pattern;
        static const fs::path save = folder_;
        std::atexit([] {
            std::error_code error;
            fs::remove_all(save, error);
        });
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.save = folder_;
        driver_ = std::make_unique<app::Driver>(options);
        driver_->run("settle");
        // A tool's game prints its log; here every input would print several lines.
        engine::log::setPrinted(false);
    }
    fs::path folder_;
    std::unique_ptr<app::Driver> driver_;
};

}  // namespace

Outcome feedNativeMessages(std::string_view bytes) {
    RunningGame& game = RunningGame::get();
    bool answered = true;
    std::size_t lines = 0;
    while (!bytes.empty() && lines++ < linesAtMost) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (line.empty()) continue;
        const std::string_view method = methods[static_cast<unsigned char>(line.front()) % methods.size()];
        answered = foundation::native::send(method, std::string(line.substr(1))) && answered;
    }
    // The grants of a purchase land in the next step.
    game.run("wait 0.05");
    const foundation::UserManager& user = foundation::UserManager::Instance();
    if (user.getGold() < 0) throw EntryFault("gold below zero after native messages");
    if (std::min({user.getSkill_spoon(), user.getSkill_dropper(), user.getSkill_brush(), user.getSkill_xipai(),
                  user.getSkill_cream()}) < 0)
        throw EntryFault("a booster count below zero after native messages");
    return answered ? Outcome::taken : Outcome::refused;
}

}  // namespace fuzz
