#pragma once
/// The purchase manager: everything the player is given for a purchase or a rewarded video ends here. It asks the
/// store for a pack (`Pay`), grants a bought pack by its product key (`ResultPay`), pays a watched video by its tag
/// (`VideoCallBack`), and grants by item number: every reward of the game names what it gives by one small number,
/// 1 to 14, and `buyForID` turns a number and a count into the player's boosters, lives and coins. Lives on the
/// persistent host; `Instance` finds or makes it.
///
///     shop::PayManager::Instance().buyForID(4, 2);  // two droppers, with the reward flight
///     shop::PayManager::Instance().Pay("VantropeGoogle_SugarGift");  // the store's card; a purchase grants once
///
/// | Item | Grants | Item | Grants |
/// |---|---|---|---|
/// | 1 | spoons | 8 | unlimited lives, half an hour each |
/// | 2 | shuffles | 9, 10, 11 | the pre-level boosters 1, 2, 3 |
/// | 3 | brushes | 12 | one-life items |
/// | 4 | droppers | 13 | five-lives items |
/// | 5 | creams | 14 | nothing here (the hour pack's icon only) |
/// | 6 | the second coin balance, never gold | 7 | lives |
#include "foundation/ddol_singleton.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Store;
}

namespace engine {
class Routine;
}

namespace ui {
class BasePanel;
}

namespace shop {

/// Registers the native side's video messages ("ResultVideo", "ReshFreeBtn", ...).
void registerVideoMessages();

class PayManager final : public foundation::DDOLSingleton<PayManager> {
public:
    static constexpr int firstItem = 1;
    static constexpr int lastGrantedItem = 13;
    static constexpr int lastItem = 14;
    /// The saved key of the second coin balance that item 6 credits; no screen of this edition shows it.
    static constexpr std::string_view secondCoins = "DB_CNGBCount";

    /// Grants item `index` `Count` times, flies its icon with the count, and refreshes the map's counters. Items
    /// outside 1 to 13 grant and show nothing (the map is still refreshed).
    void buyForID(int index, int Count);
    /// The same grant without the flight and without the refresh.
    void buyForIDSendRewardNoShow(int index, int Count);

    // Purchases (the store's half).

    /// Asks the store for the pack `PayKey` with the waiting overlay up. A request made while another is open is
    /// ignored. A purchase that succeeds ends in `ResultPay(PayKey)`, once for each purchase.
    void Pay(const std::string& PayKey);
    /// Whether a purchase is open in the store.
    bool purchaseOpen() const;
    /// Grants the bought pack `PayKey` as the pay table lists it.
    void ResultPay(const std::string& PayKey);
    /// The store's success message: product key, package name, product id and purchase token, joined by '#'.
    void GoogleCallBack(const std::string& callback);
    /// The two halves of a pack's grant: its items, and its coins.
    void PayGive(const std::string& PayKey);
    void AddGold(const std::string& PayKey);
    /// The bonus booster of a coin pack.
    void PayReward(const std::string& key);
    /// The store's prices: entries "productId#price" joined by '|'.
    void CommodityPricesSave(const std::string& str);
    /// The player's id at the store, as the native side sends it.
    void SaveGoogleID(const std::string& uid);
    /// The store's product list as the native side describes it; kept, and read by nothing.
    void ShowProductList(const std::string& s);
    /// A purchase that did not go through ("key#reason"): logged, and the open purchase ends.
    void PayError(const std::string& text);
    /// The system's quit request (the back key): opens the exit confirmation.
    void OpenQuit();

    /// The store that the app lends for the run; null when there is none (purchases are then refused).
    static inline platform::Store* store = nullptr;
    /// The saved key that marks a purchase token as granted.
    static constexpr std::string_view grantedTokenPrefix = "PayToken_";

    // Rewarded videos (the ad network's half).

    /// Pays a rewarded video that was watched to its end, by its tag.
    void VideoCallBack(const std::string& index);
    /// One life, counted as a video of the lives offer, and the level-start panel.
    void VideoCallBack2();
    /// Whether a video can be asked for: the network always answers.
    static bool HasVideo() { return true; }
    /// The seconds of the last "showVideo" message from the native side, or 0.
    double lastShowVideoCall = 0;
    /// Seconds after a gold-shop video until the shop closes.
    static constexpr float goldShopCloseAfter = 2.5f;

    // Achievements and leaderboards of the game service.

    /// An achievement of the game service, reached at `threshold`.
    struct Achievement {
        int threshold;
        std::string id;
    };
    /// Reports the stage reached. On the store's Android edition the app's activity takes the stage and unlocks
    /// every stage achievement up to it in the game service; other platforms report nothing.
    void UnLockstageAchievements(int stage);
    /// The stage achievements that `stage` completes, lowest first: none below 20, all seven from 300.
    std::vector<const Achievement*> stageAchievementsReached(int stage) const;
    // Kept for the level results and the cascade; this edition reports nothing through them.
    void Updatachengjiu() {}
    void UpdataPaiHangeBange() {}
    void Updatechengjiucombo(int iCombonTime) { (void)iCombonTime; }
    void UnlockscoreAchievements(int score) { (void)score; }
    void UnlockCandyAchievements(int candy) { (void)candy; }

    /// The game service's ids, as configured for this game.
    std::vector<Achievement> stageAchievements = stageAchievementIds();
    std::vector<Achievement> candyAchievements = candyAchievementIds();
    std::vector<Achievement> comboAchievements = comboAchievementIds();
    std::vector<Achievement> scoreAchievements = scoreAchievementIds();
    std::string leaderboard_high_score = "com.example.vantrope.score";
    std::string leaderboard_best_stage = "com.example.vantrope.stage";
    std::string leaderboard_candy_collector = "com.example.vantrope.collector";

    /// The booster number of the inventory that item `index` stands for, or 0 when it is no booster.
    static int boosterOfItem(int index);

private:
    static std::vector<Achievement> stageAchievementIds();
    static std::vector<Achievement> candyAchievementIds();
    static std::vector<Achievement> comboAchievementIds();
    static std::vector<Achievement> scoreAchievementIds();

    /// Gives the next award card of the cycle; false when its row is missing. `over` is the flight's parent.
    bool giveNextCard(engine::Node* over);
    engine::Routine closeGoldShopLater(engine::Ref<ui::BasePanel> shop);
    /// Performs the grant; false for a number that grants nothing.
    bool grant(int index, int Count, std::string_view livesSource);
    /// Grants `PayKey` one step after its store message, and marks its token granted in the same step.
    static engine::Routine DoPay(std::string PayKey, std::string productId, std::string packageName, std::string token);
    /// The end of the open purchase, bought or not: the waiting overlay goes.
    void endPurchase();

    std::string openKey_;           // the pack of the open purchase, empty when none is open
    std::set<std::string> tokens_;  // tokens whose grant is on its way in this run
    std::vector<std::string> productInfo;
};

/// Registers the store's native messages ("GoogleCallBack", "CommodityPricesSave", ...) with their receivers.
void registerPurchaseMessages();

}  // namespace shop
