#pragma once
/// The game's memory over a returning player's tour, drawn in the same window as the bare program: the map, the
/// shop opened and closed again, then twenty levels in turn, each played for a few hinted swipes before the next
/// opens. The figure is the process's peak resident memory, read by the caller when the tour is over.
#include "app/board_inspection.h"
#include "app/driver.h"
#include "bot.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "hud/guide.h"
#include "level_frames.h"
#include "map_frames.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace bench {

/// The levels the tour plays, from the first.
constexpr int tourLevels = 20;
/// The swipes played on each level before the next opens: enough for its blasts, falls and flying goals.
constexpr int tourSwipes = 4;

inline void memoryTour(std::uint64_t seed, std::chrono::steady_clock::time_point launched) {
    const app::Options options = freshRun(seed, "memory");
    app::Driver driver(options);
    FrameRecorder recorder(driver, launched);
    returningPlayer(driver, tourLevels);
    if (driver.app().world().sceneName() != "LevelScene") throw std::runtime_error("the map did not open");
    // The map's arrival pop-ups (the day's sign-in from level 10) come one after another and are closed.
    ask(driver, "wait 3");
    for (int popup = 0; popup < 5 && !ask(driver, "state")["panels"].empty(); ++popup)
        ask(driver, "tap S_CloseButton"), ask(driver, "wait 3");

    ask(driver, "tap ShopBtn");
    ask(driver, "wait 1");  // the button's press plays before the shop comes in
    if (ask(driver, "state")["panels"].back() != "BuyGold") throw std::runtime_error("the shop did not open");
    ask(driver, "tap S_CloseButton");
    ask(driver, "wait 1");

    for (int level = 1; level <= tourLevels; ++level) {
        foundation::DataManager::iSelectNowLv = level;
        foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
        ask(driver, "settle");
        if (hud::Guide::action && hud::Guide::action->isOpenGuide) ask(driver, "tap skipBtnObj"), ask(driver, "settle");
        for (int swipe = 0; swipe < tourSwipes; ++swipe) {
            const auto move = levelOver() ? std::nullopt : app::hintedSwipe();
            if (!move) break;
            ask(driver, *move);
            ask(driver, "settle");
        }
    }
    std::filesystem::remove_all(options.save);
}

}  // namespace bench
