#pragma once
/// The undrawn game's speed while a bot plays the shipped levels one after another: whenever the board rests the bot
/// swipes the move that the move search finds, as a player would with the driver's swipe; a level that is won, lost,
/// out of moves or left without a line move gives way to the next. Only the game's own steps are timed, not the
/// bot's looking, and by the processor time they took, so that other work on the machine does not count.
#include "app/board_inspection.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "app/inspection.h"
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "hud/guide.h"
#include "level_frames.h"
#include "session/pass_level.h"

#include <chrono>
#include <optional>
#include <string>

#include <sched.h>
#include <time.h>

namespace bench {

/// The shipped levels the bot plays in turn.
constexpr int shippedLevels = 15;
/// The driver's swipe takes six steps: the press, four moves and the release.
constexpr int swipeSteps = 6;

struct BotFigures {
    double gameSeconds = 0;
    double processorSeconds = 0;
    int levels = 0;
    int swipes = 0;
};

/// The processor time of this process so far: all its threads, kept on one core.
inline std::chrono::duration<double> processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Keeps this process and the threads it starts on the core it runs on now.
inline void stayOnOneCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

inline bool levelOver() {
    return session::PassLevel::isWinFlag || session::PassLevel::isLoseFlag || board::LevelManager::iNowMove <= 0;
}

/// Plays at least `gameSeconds` of game time, undrawn, and answers the game seconds and the processor seconds it took.
inline BotFigures measureUndrawnSpeed(double gameSeconds, std::uint64_t seed) {
    stayOnOneCore();
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.level = 1;
    app::Driver driver(options);
    ask(driver, "settle");  // the start-up is not play

    BotFigures figures;
    std::chrono::duration<double> spent{};
    long steps = 0;
    const long target = long(gameSeconds / engine::stepSeconds);
    int level = 1;
    while (steps < target) {
        engine::World& world = driver.app().world();
        std::optional<std::string> swipe;
        bool nextLevel = false;
        bool skipTutorial = false;
        if (app::settled(world) && app::boardUnsettled().empty()) {
            // A level's tutorial takes only its own swaps: the bot skips it, as a player who knows the game does.
            const hud::Guide* guide = hud::Guide::action.get();
            skipTutorial = guide && guide->isOpenGuide && !levelOver();
            if (!skipTutorial && !levelOver()) swipe = app::hintedSwipe();
            nextLevel = !skipTutorial && !swipe;
        }
        const auto begun = processorTime();
        if (nextLevel) {
            level = level % shippedLevels + 1;
            foundation::DataManager::iSelectNowLv = level;
            foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
            ++figures.levels;
            driver.app().step();
            ++steps;
        } else if (skipTutorial) {
            ask(driver, "tap skipBtnObj");
            steps += 2;  // a press and a release
        } else if (swipe) {
            ask(driver, *swipe);
            ++figures.swipes;
            steps += swipeSteps;
        } else {
            driver.app().step();
            ++steps;
        }
        spent += processorTime() - begun;
    }
    // Steps taken here are not the driver's commands, so the log is read directly.
    if (const auto& errors = engine::log::errors(); driver.failed() || !errors.empty())
        throw std::runtime_error("the bot's game recorded an error" + (errors.empty() ? "" : ": " + errors.front()));
    figures.gameSeconds = double(steps) * engine::stepSeconds;
    figures.processorSeconds = spent.count();
    return figures;
}

}  // namespace bench
