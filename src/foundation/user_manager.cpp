/*
 * Every call here reads the player's economy from the saved keys, changes it and writes it back,
 * so no balance is held between calls. Gold, item and booster counts mostly go through `addToKey`,
 * which stops at the ends of the `int` range, while instants are 64-bit seconds compared with
 * `Util::GetNowTime`. Spending has one path: the buy methods call `delGold`, which calls
 * `addUseGoldCount`, where the gold is deducted. The two gift methods set booster locks whatever
 * level was reached, so `initOpenSkill`, which only clears locks, has to come after them.
 */
#include "foundation/user_manager.h"

#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/game_activity.h"
#include "foundation/saturating.h"
#include "foundation/saved_keys.h"
#include "foundation/util.h"
#include "shop/pay_manager.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
namespace {

constexpr std::string_view shopSound = "ui_shop_buy";
constexpr int shortTimedBooster = -2;
constexpr std::int64_t shortTimedSeconds = 2 * 3600;
constexpr std::int64_t longTimedSeconds = 24 * 3600;
// `ClearBackSkill` goes through the lists numbered 1 up to this one; a timed list with a higher id
// would never lose its expired entries.
constexpr int timedListIds = 12;
constexpr std::size_t shortestTimedEntry = 4;  // shorter entries are not instants and stay
constexpr double secondsPerHour = 3600;
// Longer than any game lasts, and far from the ends of 64 bits.
constexpr double longestUnlimitedSeconds = 1e15;
// Both lock ranges include their last number. These are lock numbers, not booster numbers:
// `initOpenSkill` gets from one to the other through `Booster::lockNumber`.
constexpr int firstInLevelLock = 0;
constexpr int lastInLevelLock = 5;
constexpr int firstPreLevelLock = 9;
constexpr int lastPreLevelLock = 11;
// Boosters 1 to 5 come with the first-start gifts, and those from 6 to the end of `boosters` with
// the second wave.
constexpr int firstPreLevelBooster = 6;
constexpr int winStreakFromLevel = 14;

DataManager& data() {
    return DataManager::Instance();
}

std::string today() {
    return Util::GetNowTime_Day();
}

std::int64_t readInstant(std::string_view key) {
    return data().GetDBKey(key, std::int64_t{0});
}

/// One end instant of a timed list, or nothing for a text that is not a whole number.
std::optional<std::int64_t> readListInstant(std::string_view text) {
    // `from_chars` stops at the first character that is no digit and still reports success, so the
    // end is compared too: "1700x" is refused, not read as 1700. A value too large for 64 bits is
    // refused through the error code.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct ListEntry {
    std::size_t begin, end;  // [begin, end) within the list
};

// Positions rather than copies, so that `withoutEntry` can cut an entry out of the same text.
// "12,34" gives [0, 2) and [3, 5); an empty list or a comma at the end gives an empty entry.
std::vector<ListEntry> entriesOf(std::string_view list) {
    std::vector<ListEntry> entries;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = list.find(',', begin);
        entries.push_back({begin, comma == std::string_view::npos ? list.size() : comma});
        if (comma == std::string_view::npos) return entries;
        begin = comma + 1;
    }
}

/// The list without one entry and one comma that separated it from a neighbour.
std::string withoutEntry(std::string_view list, ListEntry entry) {
    // "a,b,c" without b is "a,c", and "a,b" without b is "a". A sole entry has no comma to take
    // along and leaves an empty text, which `addTimedBooster` and `ClearBackSkill` treat as no
    // list.
    std::size_t from = entry.begin, to = entry.end;
    if (to < list.size()) {
        ++to;  // the comma after it
    } else if (from > 0) {
        --from;  // the last entry: the comma before it
    }
    return std::string(list.substr(0, from)).append(list.substr(to));
}

}  // namespace

// A key never written counts from 0. `n` is 64 bits wide so that callers can pass a negated `int`
// or a difference of two without overflow before the sum is limited.
int UserManager::addToKey(std::string_view key, std::int64_t n) {
    const int value = saturatingAdd(data().GetDBKey(key, 0), n);
    data().SaveDBKey(key, value);
    return value;
}

void UserManager::playShopSound() const {
    // Without a sound controller the purchase goes on in silence.
    if (auto* sound = ui::SoundController::Sound.get()) sound->playNow(shopSound);
}

// Gold.

int UserManager::getGold() const {
    return data().GetDBKey(keys::gold, 0);
}

void UserManager::addGold(int n) {
    addToKey(keys::gold, n);
    // The day is part of the key, so each day has its own counter and nothing needs resetting at
    // midnight.
    addToKey(keys::composed(keys::goldGained, today()), n);
}

// The balance itself is lowered inside `addUseGoldCount`; deducting here as well would charge
// twice.
void UserManager::delGold(int n) {
    addUseGoldCount(n);
    addToKey(keys::composed(keys::goldSpent, today()), n);
}

void UserManager::addUseGoldCount(int n) {
    data().SetChallenge(challenge::goldSpent, 1);
    addToKey(keys::goldSpends, 1);
    // Widened before the minus sign, since the lowest `int` has no positive counterpart in `int`.
    addToKey(keys::gold, -std::int64_t(n));
    GameActivity::FirstActivate();
}

void UserManager::buyMove(int gold) {
    delGold(gold);
}

void UserManager::buyPower(int gold, int lives) {
    delGold(gold);
    addPower(lives);
}

void UserManager::addGoldLog(int n) {
    addToKey(keys::goldBought, n);
}

void UserManager::addMoneyLog(float amount) {
    // A sum that is not a number would not be kept, and the whole log would read back as 0.
    if (!std::isfinite(amount)) {
        engine::log::error("the money paid is not a number ({}); the log keeps its total", amount);
        return;
    }
    constexpr float most = std::numeric_limits<float>::max();
    const float sum = data().GetDBKey(keys::moneyPaid, 0.0f) + amount;
    // Two finite floats can add up to infinity; the clamp turns that back into the largest finite
    // value, which can be stored and read again.
    data().SaveDBKey(keys::moneyPaid, std::clamp(sum, -most, most));
}

void UserManager::addTopUpCount() {
    addToKey(keys::topUps, 1);
    GameActivity::FirstActivate();
}

// Lives.

int UserManager::getPower() const {
    return data().GetDBKey(keys::lives, 0);
}

void UserManager::addPower(int n, bool /*fromMoney*/) {
    if (n < 1) return;
    // Tested before the lives are added, because only a player below the maximum has a refill
    // running. With `ResTime` 1800, two lives bring the full instant 3600 seconds nearer;
    // otherwise `refreshLives` would work out the old number of missing lives and take the new
    // ones back.
    if (getPower() < data().iLoveMaxAll) {
        const std::int64_t nearer = saturatingMultiply64(ResTime, n);
        data().SaveDBKey(keys::livesFullAt, saturatingAdd64(readInstant(keys::livesFullAt), -nearer));
    }
    addToKey(keys::lives, n);
}

void UserManager::delPower(int /*n*/) {}

// The one stored instant is when all lives will be back, and the count is derived from it. With a
// maximum of 5, `ResTime` 1800 and 3 lives stored, a full instant 2000 seconds away means 2 lives
// missing: 3 are stored, and 200 seconds remain until the next.
int UserManager::refreshLives() {
    const int most = data().iLoveMaxAll;
    const int lives = getPower();
    // Lives above the maximum, from gifts or purchases, are kept as they are; only the clock is
    // cleared.
    if (lives >= most) {
        data().SaveDBKey(keys::livesFullAt, std::int64_t{0});
        return 0;
    }
    const std::int64_t now = Util::GetNowTime();
    std::int64_t full = readInstant(keys::livesFullAt);
    // A cleared instant of 0 also lies in the past, so a player below the maximum with no refill
    // running gets all lives at once.
    if (full < now) {
        data().SaveDBKey(keys::lives, most);
        data().SaveDBKey(keys::livesFullAt, std::int64_t{0});
        return 0;
    }
    // Every refill period that has begun and not ended is one life still missing; at exactly 0 seconds left one
    // life is still missing until the next second.
    const std::int64_t period = std::max(1, ResTime);
    std::int64_t missing = std::max<std::int64_t>(1, (full - now + period - 1) / period);
    // At least 1 here, since full lives returned above. With a maximum of 5, 3 lives and 1800
    // seconds each, an instant 9000 seconds away would mean 5 missing; it is cut to 2, the instant
    // moves to 3600 seconds from now, and 1800 is returned.
    const std::int64_t mayMiss = std::int64_t(most) - lives;
    if (missing > mayMiss) {
        // The full instant lies further off than the missing lives can need: the clock was set back. Keep every
        // life the player has, and start the wait for the next one afresh.
        missing = mayMiss;
        full = now + missing * period;
        data().SaveDBKey(keys::livesFullAt, full);
    }
    data().SaveDBKey(keys::lives, saturatedInt(most - missing));
    // The other missing lives need whole periods after the next one, so taking those off leaves
    // the wait for the next alone.
    return int(full - now - (missing - 1) * period);
}

std::int64_t UserManager::getLoveInfinite() {
    const std::int64_t left = readInstant(keys::unlimitedLivesEnd) - Util::GetNowTime();
    if (left > 0) return left;
    data().SaveDBKey(keys::unlimitedLivesEnd, std::int64_t{0});
    return 0;
}

void UserManager::AddLoveInfinite(double hours) {
    // Half an hour becomes 1800 seconds. NaN counts as 0 and the clamp takes care of infinities,
    // because converting a double outside the 64-bit range to an integer is undefined.
    const double wanted = std::isnan(hours) ? 0 : std::trunc(hours * secondsPerHour);
    const auto seconds = std::int64_t(std::clamp(wanted, -longestUnlimitedSeconds, longestUnlimitedSeconds));
    // Time still running is extended from its end, so one hour added with 10 minutes left gives 70
    // minutes. Once it is over, counting starts from now.
    const std::int64_t from = getLoveInfinite() > 0 ? readInstant(keys::unlimitedLivesEnd) : Util::GetNowTime();
    data().SaveDBKey(keys::unlimitedLivesEnd, saturatingAdd64(from, seconds));
    if (getPower() < data().iLoveMaxAll) {
        data().SaveDBKey(keys::lives, data().iLoveMaxAll);
        data().SaveDBKey(keys::livesFullAt, std::int64_t{0});
    }
}

int UserManager::getLove1() const {
    return data().GetDBKey(keys::oneLifeItems, 0);
}

int UserManager::getLove5() const {
    return data().GetDBKey(keys::fiveLivesItems, 0);
}

void UserManager::AddLove1(int n) {
    playShopSound();
    addToKey(keys::oneLifeItems, n);
}

void UserManager::AddLove5(int n) {
    playShopSound();
    addToKey(keys::fiveLivesItems, n);
}

void UserManager::DelLove1() {
    addToKey(keys::oneLifeItems, -1);
}

void UserManager::DelLove5() {
    addToKey(keys::fiveLivesItems, -1);
}

// Boosters.

int UserManager::countOf(int booster) const {
    const Booster* found = boosterByNumber(booster);
    return found ? data().GetDBKey(found->countKey, 0) : 0;
}

int UserManager::getSkill_spoon(bool /*select*/) const {
    return countOf(1);
}

int UserManager::getSkill_dropper(bool /*select*/) const {
    return countOf(2);
}

int UserManager::getSkill_brush(bool /*select*/) const {
    return countOf(3);
}

int UserManager::getSkill_xipai(bool /*select*/) const {
    return countOf(4);
}

int UserManager::getSkill_cream(bool /*select*/) const {
    return countOf(5);
}

int UserManager::getSkill_play(int index, bool /*select*/) const {
    // Index 1 to 3 stands for booster 6 to 8; any other index gives 0.
    return index >= 1 && index <= 3 ? countOf(firstPreLevelBooster - 1 + index) : 0;
}

void UserManager::buySkill(int gold, int count, int booster) {
    playShopSound();
    delGold(gold);
    AddSkill(count, booster);
}

void UserManager::SendRewardSkill(int gold, int count, int booster) {
    buySkill(gold, count, booster);
}

// The sign of `count` chooses the store: a negative one goes to the timed lists and leaves the
// plain count alone. Zero takes the counted path and adds nothing.
void UserManager::AddSkill(int count, int booster) {
    if (count < 0) {
        addTimedBooster(count, booster);
    } else if (const Booster* found = boosterByNumber(booster)) {
        BuySkill(found->countKey, count);
    }
}

void UserManager::BuySkill(std::string_view countKey, int count) {
    const Booster* booster = boosterByCountKey(countKey);
    if (!booster) {
        engine::log::error("no booster is counted under \"{}\"", countKey);
        return;
    }
    const int held = data().GetDBKey(countKey, 0);
    // With -3 stored, a gift of 2 leaves 2 under this key; the other keys would go to -1.
    const bool resetNegative = countKey == "skill_play2" && held < 0;
    data().SaveDBKey(countKey, resetNegative ? count : saturatingAdd(held, count));
    addToKey(keys::composed(keys::composed(keys::boostersGained, booster->kind), today()), count);
}

void UserManager::DelSkillConut(int booster) {
    const Booster* found = boosterByNumber(booster);
    // Returns before any counter moves, so an unknown number is not recorded as a use.
    if (!found) return;
    addToKey(keys::boostersUsed, 1);
    GameActivity::FirstActivate();
    addToKey(found->countKey, -1);
    addToKey(keys::composed(found->dailyUseKey, today()), 1);
}

void UserManager::addTimedBooster(int count, int booster) {
    const Booster* found = boosterByNumber(booster);
    if (!found) return;
    // Only -2 is the short copy; -1, -3 and lower all last a day.
    const std::int64_t lasts = count == shortTimedBooster ? shortTimedSeconds : longTimedSeconds;
    const std::string end = std::to_string(saturatingAdd64(Util::GetNowTime(), lasts));
    const std::string key = keys::composed(keys::timedBoosters, found->timedListId);
    const std::string list = data().GetDBKey(key, "");
    // New ends are appended, so a list follows the order in which copies were given, not the order
    // in which they expire.
    data().SaveDBKey(key, list.empty() ? end : list + "," + end);
}

void UserManager::ClearBackSkill() {
    const std::int64_t now = Util::GetNowTime();
    for (int id = 1; id <= timedListIds; ++id) {
        const std::string key = keys::composed(keys::timedBoosters, id);
        const std::string list = data().GetDBKey(key, "");
        if (list.empty()) continue;
        for (const ListEntry entry : entriesOf(list)) {
            const std::string_view text = std::string_view(list).substr(entry.begin, entry.end - entry.begin);
            // Skipped rather than ending the search, so entries behind it are still examined.
            if (text.size() < shortestTimedEntry) continue;
            const auto end = readListInstant(text);
            if (!end) {
                engine::log::error("\"{}\" holds \"{}\", which is not an instant; the list stays as it is", key, text);
                break;
            }
            // A copy that ends at this very second stays until the next.
            if (*end < now) {
                // The search has to end after this write: `list` is still the text from before it,
                // and a second removal based on it would bring the dropped entry back.
                data().SaveDBKey(key, withoutEntry(list, entry));
                break;
            }
        }
    }
}

// Start-up.

void UserManager::lockBoosters(int fromNumber, int toNumber) {
    for (int number = fromNumber; number <= toNumber; ++number)
        data().SaveDBKey(keys::composed(keys::boosterLock, number), 1);
}

bool UserManager::giveFirstStartGifts() {
    if (data().GetDBKey(keys::firstLogin, 0) != 0) return false;
    data().SaveDBKey(keys::firstLoginDay, today());
    // Written before the gifts, so a second call in the same game returns false and gives nothing.
    data().SaveDBKey(keys::firstLogin, 1);
    lockBoosters(firstInLevelLock, lastInLevelLock);
    // `BuySkill` rather than `buySkill`: a gift plays no sound and counts no spend of gold.
    // Booster numbers start at 1, array positions at 0.
    for (int number = 1; number < firstPreLevelBooster; ++number) BuySkill(boosters[number - 1].countKey, 1);
    return true;
}

bool UserManager::givePreLevelGifts() {
    if (data().GetDBKey(keys::firstLoginSecondWave, 0) != 0) return false;
    data().SaveDBKey(keys::firstLoginSecondWave, 1);
    lockBoosters(firstPreLevelLock, lastPreLevelLock);
    for (int number = firstPreLevelBooster; number <= int(boosters.size()); ++number)
        BuySkill(boosters[number - 1].countKey, 1);
    return true;
}

void UserManager::initOpenSkill() {
    iNowPassLevelID = data().GetDBKey(keys::highestLevelPassed, 0);
    // A lock is only ever cleared here, never set, so calling it again does no harm to boosters
    // already open.
    for (const Booster& booster : boosters)
        if (iNowPassLevelID >= booster.unlockLevel)
            data().SaveDBKey(keys::composed(keys::boosterLock, booster.lockNumber), 0);
}

// Level results.

void UserManager::SetLevelStarAndScore(int level, int stars, int score) {
    // The best score over all levels, apart from the score kept for each level below.
    if (data().GetDBKey(keys::bestScore, 0) < score) data().SaveDBKey(keys::bestScore, score);

    const std::string scoreKey = keys::composed(keys::levelScore, level);
    const std::string starsKey = keys::composed(keys::levelStars, level);
    const int oldScore = data().GetDBKey(scoreKey, 0);
    // Every finish adds its score, replays and worse results included.
    addToKey(keys::allScores, score);
    if (oldScore == 0) OpenNewLevel = true;
    // An equal score changes nothing, not even with more stars. If 900 points with 2 stars are
    // followed by 1000 with 1 star, the level then shows 1 star and `allStars` stays.
    if (oldScore < score) {
        // The stars go with the better score, even when they are fewer; the total only ever grows.
        const int oldStars = data().GetDBKey(starsKey, 0);
        if (oldStars < stars) {
            data().SetChallenge(challenge::starsGained, stars - oldStars);
            addToKey(keys::allStars, std::int64_t(stars) - oldStars);
        }
        data().SaveDBKey(starsKey, stars);
        data().SaveDBKey(scoreKey, score);
        if (stars >= 3) data().SetChallenge(challenge::wonWithThreeStars, 1);
    }

    // Has to precede the increment below, which it would overwrite. With `WininrowCount` at 4 the
    // key becomes 4 here and 5 after a new level from 14 on; while the flag is set, the key is
    // left to grow by itself.
    if (!DataManager::WininrowPanelOpenReward) data().SaveDBKey(keys::winStreak, DataManager::WininrowCount);

    iNowPassLevelID = data().GetDBKey(keys::highestLevelPassed, 0);
    // Only a level beyond the highest one passed counts as progress; a replay moves neither the
    // chest nor the streak.
    if (level > iNowPassLevelID) {
        addToKey(keys::levelsPassed, 1);
        addToKey(keys::chestProgress, 1);
        if (level >= winStreakFromLevel) {
            DataManager::WininrowPanelOpenReward = true;
            addToKey(keys::winStreak, 1);
        }
        iNowPassLevelID = level;
        data().SetChallenge(challenge::levelWon, 1);
        data().SaveDBKey(keys::highestLevelPassed, level);
    }
    // The game service hears of the result; tests of the bare records run without a world to hold the manager.
    if (engine::World::exists()) {
        shop::PayManager& pay = shop::PayManager::Instance();
        pay.Updatachengjiu();
        pay.UpdataPaiHangeBange();
    }
}

// Rewarded-video spacing.

void UserManager::SetAdCoolingTime() {
    int card = data().GetDBKey(keys::awardCard, 0);
    if (card == 0) {
        engine::log::info("no award card was given yet; the video offer is spaced by card 1");
        card = 1;
        // Saved before the row is looked up, so card 1 stays even when the lookup throws.
        data().SaveDBKey(keys::awardCard, card);
    }
    const int spacing = data().dDataAwardCatalogue.at(std::to_string(card)).integer("spaceTime");
    data().SaveDBKey(keys::videoAvailableAt, saturatingAdd64(Util::GetNowTime(), spacing));
}

std::int64_t UserManager::GetAdNeedTime() const {
    // Not cut off at 0: with no time stored yet, the result is the current time negated, which
    // still means available.
    return saturatingAdd64(readInstant(keys::videoAvailableAt), -Util::GetNowTime());
}

}  // namespace foundation
