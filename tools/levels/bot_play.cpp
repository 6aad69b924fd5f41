#include "bot_play.h"

#include "app/board_inspection.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "app/inspection.h"
#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board_view.h"
#include "bot.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "hud/guide.h"
#include "hud/panels/hint_panel.h"
#include "results/lose/lose_buy_step_panel.h"
#include "results/lose/lose_panel.h"
#include "session/pass_level.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <random>

namespace levels {
namespace {

/// A board that has not come to rest for this long has stalled.
constexpr double restLimit = 120;
/// A board at rest on which neither the bot nor the game's hint finds a move, and that the game does not deal
/// again, has stalled after this long.
constexpr double noMoveLimit = 20;
/// No play of at most 45 moves takes this long, however slow its cascades.
constexpr double playLimit = 3600;
/// The bot looks at the board every tenth of a second of game time.
constexpr long lookEverySteps = 6;

bool won() {
    return session::PassLevel::isWinFlag;
}

bool lost() {
    return session::PassLevel::isLoseFlag || results::LosePanel::panel;
}

class Player {
public:
    Player(app::Driver& driver, const PlaySetup& setup)
        : driver_(driver), random_(std::uint64_t(setup.level) * 1000003u + std::uint64_t(setup.seed)) {
        result_.level = setup.level;
        result_.seed = setup.seed;
    }

    PlayResult play() {
        while (result_.result.empty()) {
            look();
            if (!result_.result.empty()) break;
            driver_.app().step();
            ++steps_;
        }
        return result_;
    }

private:
    double now() const { return double(steps_) * engine::stepSeconds; }
    double played() const { return opened_ ? now() - *opened_ : 0; }

    void end(const std::string& result, const std::string& error = {}) {
        result_.result = result;
        result_.error = error;
        result_.gameSeconds = std::round(played() * 100) / 100;
        result_.score = board::LevelManager::Instance().GetScore();
        result_.stars = board::LevelManager::Instance().iStarResult;
        if (result == "lost") result_.movesLeft = 0;
    }

    // One look at the game between two steps: it may end the play, answer a panel or swipe.
    void look() {
        if (const auto errors = engine::log::errors(); !errors.empty()) return end("error", errors.front());
        const board::GameLogic* logic = board::GameLogic::action.get();
        if (logic && logic->failed()) return end("error", "the level could not be built");
        if (logic && !opened_) opened_ = now();
        if (!opened_) {
            if (now() > restLimit) end("error", "the level did not open");
            return;
        }
        if (lastMoves_) countMoves();
        if (won() && !winSeen_) {
            winSeen_ = true;
            result_.movesLeft = board::LevelManager::iNowMove;
            result_.goalScore = board::LevelManager::Instance().GetScore();
        }
        if (played() > playLimit) return end("stalled", "the level neither ended nor stopped within an hour");
        // Whether the game waits for the player costs a walk over the scene: the bot looks as often as a quick
        // player would react.
        if (steps_ % lookEverySteps != 0) return;
        if (!app::settled(driver_.app().world())) return waitForRest("the scene changes");
        if (lost()) return end("lost");
        if (results::LoseBuyStepPanel::panel) return tap("S_CloseButton");  // no continue
        if (hud::HintPanel::panel) return tap("OKButton");
        const std::string unsettled = app::boardUnsettled();
        if (!unsettled.empty()) return waitForRest(unsettled);
        lastRest_ = now();
        if (!lastMoves_) lastMoves_ = board::LevelManager::iNowMove;  // the level's moves, as it goes live
        if (won()) return end("won");
        if (const hud::Guide* guide = hud::Guide::action.get(); guide && guide->isOpenGuide)
            return tap("skipBtnObj");  // the bot knows the game: no tutorial
        if (board::LevelManager::iNowMove <= 0) return waitForMove("the moves ran out and no offer came");
        move();
    }

    void waitForRest(const std::string& what) {
        if (now() - lastRest_ > restLimit) end("stalled", "the board did not come to rest within 120 s: " + what);
    }

    void waitForMove(const std::string& what) {
        if (!restingSince_) restingSince_ = now();
        if (now() - *restingSince_ > noMoveLimit) end("stalled", what);
    }

    void tap(const std::string& name) {
        // A widget still coming in cannot be tapped yet; the next look tries again.
        driver_.run("tap " + name);
        steps_ += tapSteps;
    }

    void move() {
        const int before = board::LevelManager::iNowMove;
        if (swiped_) {
            // The last swipe came back without a move: the game turned it back, so it is not tried again.
            if (before == movesBefore_)
                refused_.push_back(*swiped_);
            else
                refused_.clear(), hinted_ = false;
            swiped_.reset();
        }
        const BoardView view = BoardView::capture();
        std::optional<std::string> swipe;
        if (const auto chosen = chooseMove(view, random_, refused_)) {
            swiped_ = *chosen;
            swipe = chosen->swipe();
        } else if (!hinted_) {
            swipe = app::hintedSwipe();
            hinted_ = swipe.has_value();
        }
        if (!swipe)
            return waitForMove("the board rests and offers no move (turn " + std::to_string(result_.movesUsed + 1) +
                               ")");
        restingSince_.reset();
        movesBefore_ = before;
        driver_.run(*swipe);
        steps_ += swipeSteps;
    }

    // The moves the player's swipes spent, up to the one that met the goals; the finale's spending is not counted.
    void countMoves() {
        const int moves = board::LevelManager::iNowMove;
        if (lastMoves_ && !winSeen_ && moves < *lastMoves_) result_.movesUsed += *lastMoves_ - moves;
        lastMoves_ = moves;
    }

    static constexpr int swipeSteps = 6;  // the driver's press, four moves and release
    static constexpr int tapSteps = 2;    // a press and a release

    app::Driver& driver_;
    std::mt19937_64 random_;
    PlayResult result_;
    long steps_ = 0;
    std::optional<double> opened_, restingSince_;
    double lastRest_ = 0;
    bool winSeen_ = false, hinted_ = false;
    int movesBefore_ = 0;
    std::optional<int> lastMoves_;
    std::optional<Move> swiped_;
    std::vector<Move> refused_;
};

}  // namespace

std::string PlayResult::json() const {
    nlohmann::ordered_json line = {{"level", level},
                                   {"seed", seed},
                                   {"result", result},
                                   {"moves_left", movesLeft},
                                   {"score", score},
                                   {"stars", stars},
                                   {"game_seconds", gameSeconds},
                                   {"moves_used", movesUsed},
                                   {"goal_score", goalScore}};
    if (!error.empty()) line["error"] = error;
    return line.dump();
}

PlayResult playLevel(const PlaySetup& setup) {
    app::Options options;
    options.seeded = true;
    options.seed = std::uint64_t(setup.seed);
    options.level = setup.level;
    options.save = setup.save;
    options.data = setup.data;
    PlayResult failed{.level = setup.level, .seed = setup.seed, .result = "error"};
    try {
        app::Driver driver(options);
        // A player who has won every level before this one, with no streak and no replay help.
        driver.run("set DB_iNowPassLevelID " + std::to_string(setup.level - 1));
        driver.run("set DB_WininrowCount 0");
        driver.run("set FB_isreplay 0");
        driver.run("state");  // starts the game
        return Player(driver, setup).play();
    } catch (const std::exception& error) {
        failed.error = error.what();
    }
    return failed;
}

}  // namespace levels
