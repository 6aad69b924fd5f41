#pragma once
/// The player's economy: gold, lives with their refill clock, unlimited lives, the boosters held, the results of
/// the levels played and the spacing of the rewarded-video offer.
///
/// Everything lives in the saved keys (`economy_keys.h`) and is read again on every call, so every scene and panel
/// sees one state without being told; only a few flags are kept here. Shops, rewards, the level session and the
/// map call it:
///
///     auto& user = UserManager::Instance();
///     if (user.getGold() >= price) user.buySkill(price, 3, 1);  // three spoons
///     const int nextLifeIn = user.refreshLives();               // the map, every second
///
/// Gold, counts and sums stop at the ends of the `int` range instead of wrapping round. Nothing checks that the
/// gold or a booster suffices: callers check first, or the value goes below zero. Playing never spends a life.
#include "foundation/singleton.h"

#include <cstdint>
#include <string_view>

namespace foundation {

class UserManager : public Singleton<UserManager> {
public:
    /// Seconds for one life to come back; start-up sets it.
    static inline int ResTime = 1800;

    // Gold.
    int getGold() const;
    /// Gold gained, also counted for today.
    void addGold(int n);
    /// Gold spent: one more spend counted (of any amount, 0 too), and the amount counted for today.
    void delGold(int n);
    /// The continue offer's extra moves.
    void buyMove(int gold);
    void buyPower(int gold, int lives);
    /// One more spend of gold.
    void addUseGoldCount(int n);
    // The store's logs: gold bought, money paid, top-ups.
    void addGoldLog(int n);
    void addMoneyLog(float amount);
    void addTopUpCount();

    // Lives.
    int getPower() const;
    /// n more lives, with no upper limit. Below the maximum the full instant also comes n refills nearer. Nothing
    /// for n < 1; `fromMoney` changes nothing.
    void addPower(int n, bool fromMoney = false);
    /// Playing never spends a life: kept so, and this does nothing.
    void delPower(int n);
    /// Brings the stored lives up to date with the wall clock: one comes back every `ResTime` seconds until
    /// `DataManager::iLoveMaxAll`. Returns the seconds until the next one (0 when full). A clock set back never
    /// takes a life away, and leaves at most `ResTime` seconds to wait for each missing life.
    int refreshLives();
    /// Seconds of unlimited lives left; 0 (and the stored end cleared) once they are over.
    std::int64_t getLoveInfinite();
    /// Unlimited lives for that many more hours (rewards give half an hour a unit), and the lives made full.
    void AddLoveInfinite(double hours);
    // One-life and five-lives items held (used from the backpack).
    int getLove1() const;
    int getLove5() const;
    void AddLove1(int n);
    void AddLove5(int n);
    void DelLove1();
    void DelLove5();

    // Boosters, by number 1 to 8 (`boosters` in economy_keys.h); numbers outside are ignored. `select` only
    // matters for timed boosters, which this edition does not count.
    int getSkill_spoon(bool select = false) const;
    int getSkill_dropper(bool select = false) const;
    int getSkill_brush(bool select = false) const;
    int getSkill_xipai(bool select = false) const;
    int getSkill_cream(bool select = false) const;
    /// The pre-level booster 1, 2 or 3.
    int getSkill_play(int index, bool select = false) const;
    /// A purchase, and every reward of boosters: the shop sound, a spend of `gold` (0 too), then the boosters.
    void buySkill(int gold, int count, int booster);
    void SendRewardSkill(int gold, int count, int booster);
    /// count ≥ 0: that many more. A negative count adds one timed copy: two hours for -2, a day for the others.
    void AddSkill(int count, int booster);
    /// `count` more under a booster's count key, also counted as gained today. A negative stored "skill_play2"
    /// becomes `count`.
    void BuySkill(std::string_view countKey, int count);
    /// One use: one booster fewer (with no lower limit), counted in total and for today.
    void DelSkillConut(int booster);
    /// Drops at most one expired timed copy from each list.
    void ClearBackSkill();

    // Start-up.
    /// On the very first start: the day noted, the in-level boosters locked and one of each given. True when given
    /// now; false when they were given before.
    bool giveFirstStartGifts();
    /// Once, also for players from before the pre-level boosters: those three locked and one of each given.
    bool givePreLevelGifts();
    /// Unlocks the boosters that the highest level passed has reached, and copies that level to `iNowPassLevelID`.
    void initOpenSkill();

    /// Records a finished level: best scores, stars, the sums, the win streak and the highest level passed.
    void SetLevelStarAndScore(int level, int stars, int score);

    // Rewarded-video spacing.
    /// The offer comes back after the "spaceTime" of the current award card. Throws `engine::Error`, before the
    /// time is written, when the card's row is missing or its spacing is not a number.
    void SetAdCoolingTime();
    /// Seconds until the offer is back; 0 or less when it is available.
    std::int64_t GetAdNeedTime() const;

    bool bFirstDay = true;      // today is the day of the first start (start-up sets it)
    bool OpenNewLevel = false;  // a level got its first recorded score
    int iNowPassLevelID = 0;    // copy of the highest level passed
    // Level numbers for the win screen's next step.
    static inline int NowLevel = -1;
    static inline int NowOverLevel = 0;
    static inline int NowOverLevelOpenUI = 0;

private:
    /// Adds to an integer key, stopping at the ends of the range; returns the new value.
    int addToKey(std::string_view key, std::int64_t n);
    int countOf(int booster) const;
    void playShopSound() const;
    void addTimedBooster(int count, int booster);
    /// Unlocked until a first start locks them.
    void lockBoosters(int fromNumber, int toNumber);
};

}  // namespace foundation
