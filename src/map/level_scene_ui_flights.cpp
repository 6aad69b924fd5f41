// The flights of coins, lives and stars into the top bar, and the gold count-up that the coins' landing starts.
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <array>

namespace map {
namespace {

// Larger rewards fly more coins, spread wider.
struct CoinRow {
    int from;  // the least amount of the row
    LevelSceneUI::CoinSpread spread;
};
// Rows run from largest to smallest because coinsFor takes the first that fits: 600 misses 1475
// and gets the 575 row, 20 coins spread by 140. Coin counts must stay above zero, since flyCoins
// divides by them.
constexpr std::array<CoinRow, 5> coinRows{{
    {1475, {50, 170}},
    {575, {20, 140}},
    {275, {17, 110}},
    {125, {10, 90}},
    {25, {5, 50}},
}};
constexpr LevelSceneUI::CoinSpread fewestCoins{5, 88};

const engine::Vec2 coinsFrom{200, 150};
const engine::Vec2 livesFrom{-150, 150};
constexpr int livesFlown = 5;
constexpr float livesSpread = 300, fiveLivesSpread = 100;
constexpr float flightStartDelay = 0.001f;

// Draws x and y separately, so the points fill a square: around livesFrom with spread 100, x lies
// between -250 and -50 and y between 50 and 250.
engine::Vec2 scattered(engine::Vec2 around, float spread) {
    auto& random = engine::random();
    return {random.range(around.x - spread, around.x + spread), random.range(around.y - spread, around.y + spread)};
}

}  // namespace

LevelSceneUI::CoinSpread LevelSceneUI::coinsFor(int amount) {
    for (const CoinRow& row : coinRows)
        if (amount >= row.from) return row.spread;
    return fewestCoins;
}

void LevelSceneUI::CreateGoldIcon(int iGold) {
    if (inLevelScene()) return;
    // Counted from now, so that a refresh right after the grant leaves the new gold to the count-up.
    coinsInFlight += coinsFor(iGold).coins;
    startRoutine(flyCoins(iGold));
}

engine::Routine LevelSceneUI::flyCoins(int iGold) {
    co_await engine::seconds(flightStartDelay);
    const CoinSpread spread = coinsFor(iGold);
    // Whole-number division: 600 over 20 coins gives 30 each, and 24 over 5 gives 4 with the rest
    // dropped. The final number stays exact, since countUp takes its target from the saved gold.
    const int share = iGold / spread.coins;
    for (int i = 0; i < spread.coins; ++i) {
        engine::Node* target = widget("GoldIcon");
        if (!target || !right_) {
            // The coins not yet launched will never land, so the count is cleared instead of still
            // including them.
            coinsInFlight = 0;
            co_return;
        }
        engine::Node& coin = engine::world().instantiate("Map/FlyCoin", &node());
        // Placed while still a child of the overlay, so the scatter is in the overlay's
        // coordinates; only then does the coin move under right_.
        coin.setPosition(scattered(coinsFrom, spread.spread));
        coin.setParent(*right_, true);
        ui::BaseUIAnimation::instance().GoldAnimation(coin, target->worldPosition(), share);
        co_await engine::nextStep();
    }
}

void LevelSceneUI::CreateLiveIcon(int iLive) {
    if (inLevelScene()) return;
    startRoutine(flyLives(iLive));
}

engine::Routine LevelSceneUI::flyLives(int iLive) {
    co_await engine::seconds(flightStartDelay);
    // Exactly five lives start closer together. Five nodes fly whatever the amount, so 10 lives
    // give a share of 2 each.
    const float spread = iLive == livesFlown ? fiveLivesSpread : livesSpread;
    const int share = iLive / livesFlown;
    for (int i = 0; i < livesFlown; ++i) {
        engine::Node* target = widget("LiveIcon");
        if (!target || !left_) co_return;
        engine::Node& life = engine::world().instantiate("Map/FlyLife", &node());
        life.setPosition(scattered(livesFrom, spread));
        life.setParent(*left_, true);
        ui::BaseUIAnimation::instance().LiveAnimation(life, target->worldPosition(), share);
        co_await engine::nextStep();
    }
}

void LevelSceneUI::CreateStary(int iLive, float x, float y) {
    engine::Node* target = widget("staIcon");
    if (!target) return;
    engine::Node& star = engine::world().instantiate("Map/FlyStar", &node());
    star.setPosition({x, y});
    ui::BaseUIAnimation::instance().LiveAnimation(star, target->worldPosition(), iLive);
}

void LevelSceneUI::IEUpdateGold(int iPercentage) {
    if (isUpdate) return;
    isUpdate = true;
    // A step of 0 would keep the first loop of countUp on the same value for good.
    startRoutine(countUp(std::max(1, iPercentage)));
}

engine::Routine LevelSceneUI::countUp(int step) {
    const int target = foundation::UserManager::Instance().getGold();
    auto showValue = [this](int value) {
        setText("GoldGameParent", std::to_string(value));
        if (auto* sound = ui::SoundController::Sound.get()) sound->play("ui_shop_buy", 100);
    };
    // From 100 to 125 by 10, the first loop shows 100, 110 and 120 and stops because 120 is above
    // 115; the second shows 121 to 125. With a target below the shown value both loops are skipped
    // and the text is set directly.
    int shown = iNowGold;
    int last = shown;
    // Big steps first, then by ones to land on the total exactly.
    for (int value = shown; value <= target; value += step) {
        showValue(value);
        iNowGold = last = value;
        co_await engine::seconds(countStepSeconds);
        if (value > target - step) break;  // the next step would pass the target (and must not overflow)
    }
    for (int value = last + 1; value <= target; ++value) {
        showValue(value);
        co_await engine::seconds(countStepSeconds);
    }
    setText("GoldGameParent", std::to_string(target));
    iNowGold = target;
    co_await engine::seconds(countStepSeconds);
    isUpdate = false;
}

}  // namespace map
