// The store's half of the purchase manager: asking the store for a pack, hearing back from it, and the grant of a
// bought pack by its product key.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/routine/routine.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/game_activity.h"
#include "foundation/language.h"
#include "foundation/native_messages.h"
#include "foundation/saturating.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "map/level_scene_ui.h"
#include "platform/store.h"
#include "platform/wall_clock.h"
#include "rewards/lottery_panel.h"
#include "shop/offers/feizhu_panel.h"
#include "shop/pay_loading.h"
#include "shop/pay_manager.h"
#include "shop/pay_pack.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace shop {
namespace {

using foundation::DataManager;
using foundation::UserManager;

constexpr std::string_view pigKey = "VantropeGoogle_pig";
constexpr std::string_view hourKey = "VantropeGoogleHour";
constexpr std::string_view sugarGiftKey = "VantropeGoogle_SugarGift";
constexpr std::string_view superSaleKey = "Vantrope_499_022";
constexpr std::array<std::string_view, 2> removeAdsKeys{"VantropeGoogle_Adsfree", "VantropeGoogle_NOADS"};
constexpr std::array<std::string_view, 2> logAgainKeys{"Vantrope_BUYLB3", "Vantrope_BUYLB9"};
// The bound itself qualifies: a pack of 26 coins takes the offer, one of 25 does not. AddGold
// makes the comparison.
constexpr int unlimitedOfferGold = 26;  // coins from which a pack takes the unlimited-lives offer
constexpr std::string_view coinDayPrefix = "VantropeGoogleCoinsDay";
constexpr int coinDayKeys = 6;
// Applied both where Pay describes the bank to the store and where payPiggyBank pays it, so the
// two amounts follow the same limit.
constexpr int pigPayoutCap = 300;
constexpr int unlimitedLivesIconItem = 14, unlimitedLivesIconFlight = 5;
constexpr int superSaleBonus = 2;
constexpr int firstActivity = 1, lastActivity = 5;
constexpr std::int64_t secondsPerHour = 3600;
// Boosters have two numberings, the inventory's and the items' of the header's table. They agree
// for brushes (3) and creams (5) but not for droppers, which are booster 2 and item 4. ShowProp
// takes item numbers, while buySkill and SendRewardSkill take booster numbers.
constexpr int brushBooster = 3, dropperBooster = 2, creamBooster = 5;
constexpr int brushItem = 3, dropperItem = 4, creamItem = 5;

// The coin packs of the gold shop, with the counter that each but the cheapest keeps.
struct CoinPack {
    std::string_view key;
    std::string_view counter;
};
// Serves two purposes: it names the counter that ResultPay raises, and it decides which keys
// PayReward accepts. An empty counter means that no counter is kept.
constexpr std::array<CoinPack, 7> coinPacks{{{"Vantrope_099_01", ""},
                                             {"Vantrope_199_01", "db_BuyGold199"},
                                             {"Vantrope_499_01", "db_BuyGold499"},
                                             {"Vantrope_999_01", "db_BuyGold999"},
                                             {"Vantrope_1999_01", "db_BuyGold1999"},
                                             {"Vantrope_4999_01", "db_BuyGold4999"},
                                             {"Vantrope_9999_01", "db_BuyGold9999"}}};

// The panels that sell something: a finished purchase closes one of these when it is in front, and nothing else.
constexpr std::array<ui::UIPanelType, 13> sellingPanels{
    ui::UIPanelType::Shop,         ui::UIPanelType::BuyGold,       ui::UIPanelType::BuyLives,
    ui::UIPanelType::BuySkill,     ui::UIPanelType::FreeDrops,     ui::UIPanelType::SuperSale,
    ui::UIPanelType::BuyDaojuLb1,  ui::UIPanelType::BuyDaojuLb2,   ui::UIPanelType::LoveSale,
    ui::UIPanelType::BuyOneHLibao, ui::UIPanelType::BuyCoinCarnal, ui::UIPanelType::SugerGift,
    ui::UIPanelType::GoogleVideo};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The day is padded to two digits, so the suffixes 00 to 05 match, while "3" and "06" do not. The
// prefix test spares other keys the formatting.
bool isCoinDay(std::string_view key) {
    if (!key.starts_with(coinDayPrefix)) return false;
    for (int day = 0; day < coinDayKeys; ++day)
        if (key == fmt::format("{}{:02}", coinDayPrefix, day)) return true;
    return false;
}

// Null means that the key is no coin pack. The pointer leads into the constant table, so it stays
// valid for the whole run.
const CoinPack* coinPack(std::string_view key) {
    for (const CoinPack& pack : coinPacks)
        if (pack.key == key) return &pack;
    return nullptr;
}

// Reads, adds and writes back; a counter that was never saved starts from 0.
void addToKey(std::string_view key, int n) {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(key, foundation::saturatingAdd(data.GetDBKey(key, 0), n));
}

// Keeps empty parts and returns at least one part, which PayError relies on when it takes front().
// "a##b" gives "a", "" and "b"; an empty text gives one empty part; a separator at the end adds an
// empty last part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

map::LevelSceneUI* mapScreen() {
    return map::LevelSceneUI::action.get();
}

void closeSellingPanel() {
    const std::vector<ui::UIPanelType> open = ui::UI::Instance().openTypes();
    if (open.empty()) return;
    // Looks at the last open panel alone, so a selling panel that lies beneath another one stays
    // open.
    if (std::find(sellingPanels.begin(), sellingPanels.end(), open.back()) == sellingPanels.end()) {
        engine::log::info("the purchase leaves {} open", ui::panelTypeName(open.back()));
        return;
    }
    ui::UI::Instance().ClosePanel(true, false);
}

// Searches the whole list of open panels, unlike closeSellingPanel, so a bank covered by another
// panel still counts as open.
bool piggyBankOpen() {
    const std::vector<ui::UIPanelType> open = ui::UI::Instance().openTypes();
    return std::find(open.begin(), open.end(), ui::UIPanelType::feizhuPanel) != open.end();
}

/// Gives the bank's coins and empties it. `counted` refreshes the map's counters at once; an open piggy bank's show
/// counts the gold up with its coin flight instead.
void payPiggyBank(bool counted) {
    DataManager& data = DataManager::Instance();
    // A saved 450 pays 300 and a negative amount pays 0. The key is then set to 0 whatever it
    // held, so nothing above the cap is carried over.
    const int coins = std::clamp(data.GetDBKey("DB_FeizhuGB", 0), 0, pigPayoutCap);
    UserManager::Instance().addGold(coins);
    data.SaveDBKey("DB_FeizhuGB", 0);
    engine::log::info("piggy bank paid out: {} coins", coins);
    if (map::LevelSceneUI* screen = mapScreen(); screen && counted) screen->ResEn();
}

// Ends the running activity when the bought pack belongs to one. The row's "isActivity" text must
// start with a number from 1 to 5; "0" fails the range test and text without a number makes stoi
// throw, and both leave the activity untouched.
void startActivityCooldown(const foundation::TableRow& row) {
    const std::string& activity = row.text("isActivity");
    int number = 0;
    try {
        number = std::stoi(activity);
    } catch (const std::exception&) {
        return;
    }
    if (number < firstActivity || number > lastActivity) return;
    DataManager& data = DataManager::Instance();
    const std::int64_t now = data.clock().now();
    const int hours = data.dDataActivity.at(std::to_string(number)).integer("activity_cd_time");
    data.SaveDBKey("db_Activate_Now", std::to_string(now));
    // The end of the cooldown is saved as a point in time, not as a duration: with 2 hours in the
    // table it is now plus 7200 seconds. The constant is 64 bits wide, so the product is too.
    data.SaveDBKey("db_Activate_cd_" + activity, now + secondsPerHour * hours);
    // The saved activity number and the one in memory are cleared together; clearing one alone
    // would let them disagree until the next load.
    data.SaveDBKey("db_iNowActivity", 0);
    foundation::GameActivity::activity().iNowActivity = 0;
    if (map::LevelSceneUI* screen = mapScreen()) screen->CloseActivity();
}

}  // namespace

// Each check returns before anything is changed, so a refused request leaves neither an open key
// nor a waiting overlay behind. The grant is not made here: it comes later through GoogleCallBack,
// DoPay and ResultPay.
void PayManager::Pay(const std::string& PayKey) {
    if (purchaseOpen()) {
        engine::log::info("purchase of {} asked for while {} is open; ignored", PayKey, openKey_);
        return;
    }
    if (!store) {
        engine::log::error("purchase of {}: there is no store", PayKey);
        return;
    }
    const foundation::TableRow* row = DataManager::Instance().dDataPayGold.find(PayKey);
    if (!row) {
        engine::log::error("purchase of {}: the pay table has no such pack", PayKey);
        return;
    }
    // A copy of the row's contents, so the piggy bank's amount set below changes what the store is
    // told and not the table. The payout reads the saved amount again when the purchase is
    // granted.
    PayPack pack = PayPack::of(*row);
    // The piggy bank sells what it holds.
    if (PayKey == pigKey) pack.gold = std::clamp(DataManager::Instance().GetDBKey("DB_FeizhuGB", 0), 0, pigPayoutCap);
    // The key is recorded and the overlay shown only after the store accepts the request. The
    // other way round, a refusal would leave the player waiting for an answer that never comes.
    if (!store->request(
            {.key = PayKey, .productId = pack.productId, .title = pack.title(), .contents = pack.contents()}))
        return;
    openKey_ = PayKey;
    PayLoading::Show();
}

// Either sign is enough. A purchase still pending in the store blocks a new one even when
// `openKey_` is already empty, and without a store `openKey_` decides alone.
bool PayManager::purchaseOpen() const {
    return !openKey_.empty() || (store && store->pending());
}

// Clears this side's state only; the store's own pending state is not touched, so purchaseOpen can
// still be true afterwards.
void PayManager::endPurchase() {
    openKey_.clear();
    PayLoading::Exit();
}

void PayManager::GoogleCallBack(const std::string& callback) {
    const std::vector<std::string> fields = split(callback, '#');
    // Fields beyond the fourth are ignored. With fewer than four the message is dropped before the
    // overlay is touched, so an open purchase stays open.
    if (fields.size() < 4) {
        engine::log::info("store message without its four fields ignored: {}", callback);
        return;
    }
    const std::string& key = fields[0];
    const std::string& packageName = fields[1];
    const std::string& productId = fields[2];
    const std::string& token = fields[3];
    engine::log::info("store: {} bought (product {}, package {})", key, productId, packageName);
    // A message for a different pack than the open one, such as an earlier purchase reported late,
    // is still granted below but leaves the open purchase waiting. This comes before the token
    // checks, so the overlay goes even when the message grants nothing.
    if (key == openKey_ || openKey_.empty()) endPurchase();
    // The store may tell of one purchase more than once; it is granted once.
    if (token.empty()) {
        engine::log::error("store message for {} without a purchase token ignored", key);
        return;
    }
    // Two records are needed. `tokens_` covers the time between this message and DoPay's next
    // step, when the saved mark does not exist yet; the saved key covers messages repeated in a
    // later run.
    if (tokens_.contains(token) || DataManager::Instance().GetDBKey(std::string(grantedTokenPrefix) + token, 0) != 0) {
        engine::log::info("store: purchase {} of {} was granted already", token, key);
        return;
    }
    // Must precede the start of the routine, so that a second message arriving in the same step
    // already finds the token.
    tokens_.insert(token);
    startRoutine(DoPay(key, productId, packageName, token));
}

// The parameters are taken by value because the routine outlives its caller: GoogleCallBack's
// `fields` are gone when it resumes after the wait, and references to them would dangle.
engine::Routine PayManager::DoPay(std::string PayKey, std::string productId, std::string packageName,
                                  std::string token) {
    co_await engine::nextStep();
    // The token is marked in the step of the grant, so the save holds both or neither.
    DataManager::Instance().SaveDBKey(std::string(grantedTokenPrefix) + token, 1);
    PayManager::Instance().ResultPay(PayKey);
    (void)productId;
    (void)packageName;
}

// An empty key, as in "#cancelled" or an empty text, is taken to mean the open purchase. A failure
// that names another pack is logged and leaves the overlay up.
void PayManager::PayError(const std::string& text) {
    engine::log::info("store: purchase did not go through: {}", text);
    if (openKey_.empty()) return;
    const std::string key = split(text, '#').front();
    if (key.empty() || key == openKey_) endPurchase();
}

// Books the purchase first, then takes one of three paths: a remove-ads pack sets its flag and
// returns, the piggy bank pays its saved coins and returns, and the other packs go through PayGive
// and AddGold and the steps after them. Code added at the end is therefore not reached by the
// first two.
void PayManager::ResultPay(const std::string& PayKey) {
    DataManager& data = DataManager::Instance();
    // The lookup comes before the first save, so an unknown key changes nothing. It also meets the
    // precondition of PayGive and AddGold, which fetch the same row with at().
    const foundation::TableRow* found = data.dDataPayGold.find(PayKey);
    if (!found) {
        engine::log::error("grant of {}: the pay table has no such pack; nothing given", PayKey);
        return;
    }
    const foundation::TableRow& row = *found;
    // The day is part of the key, so each day's sum starts from 0 without a reset.
    const std::string spentToday = "FB_buyprice" + data.clock().day();
    data.SaveDBKey(spentToday, data.GetDBKey(spentToday, 0.0f) + row.number("money"));
    addToKey("FB_buynum", 1);

    // The piggy bank's panel is kept because PayOk, called on it below, shows the payout there.
    if (PayKey != pigKey) closeSellingPanel();
    // These marks are saved before the paths part, so remove-ads packs and the piggy bank leave
    // them too.
    data.SaveDBKey("DBbFirstChinaBuyall", 1);
    data.SaveDBKey("PayKeyLog" + PayKey, 1);

    if (among(removeAdsKeys, PayKey)) {
        data.SaveDBKey("db_ADHGFree", 1);
        return;
    }
    if (PayKey == pigKey) {
        // The coins are saved now, whether or not the piggy bank's panel is there to show them.
        feizhuPanel* open = piggyBankOpen() ? feizhuPanel::panel.get() : nullptr;
        // With the panel open the map's counters are not refreshed here, since the panel's show
        // counts the gold up; without it the refresh happens at once.
        payPiggyBank(!open);
        if (open) open->PayOk();
        return;
    }

    ui::playUiSound("ui_shop_buy");
    PayGive(PayKey);
    AddGold(PayKey);

    if (isCoinDay(PayKey)) addToKey("DB_huoDongCount", 1);
    if (PayKey == sugarGiftKey) addToKey("DB_VantropeGoogle_SugarGift", 1);
    // PayGive skips its own lives icon for this pack, so that the icon is not shown twice.
    if (PayKey == hourKey) ui::BaseUIAnimation::instance().ShowProp({unlimitedLivesIconItem}, {1});
    // This bonus comes on top of what the pack's row lists. ShowProp flies the icons by item
    // number; the loop below puts two of each booster into the inventory by booster number. A
    // change to one list needs the same change in the other.
    if (PayKey == superSaleKey) {
        ui::BaseUIAnimation::instance().ShowProp({brushItem, dropperItem, creamItem},
                                                 {superSaleBonus, superSaleBonus, superSaleBonus});
        UserManager& user = UserManager::Instance();
        for (const int booster : {brushBooster, dropperBooster, creamBooster})
            user.SendRewardSkill(0, superSaleBonus, booster);
    }
    data.SaveDBKey("db_BuyOneUp", 1);
    data.SaveDBKey("db_ADFree", 1);
    // The cheapest coin pack is found here too, but its empty counter name keeps a nameless key
    // from being written.
    if (const CoinPack* pack = coinPack(PayKey); pack && !pack->counter.empty()) addToKey(pack->counter, 1);
    data.SaveDBKey("db_PayLog", 1);
    startActivityCooldown(row);
    if (among(logAgainKeys, PayKey)) data.SaveDBKey("PayKeyLog" + PayKey, 1);
    // In a level the booster buttons are already on screen, so they are reset to pick up the
    // boosters just granted.
    if (data.ChangeSceneType == foundation::EnumSceneType::GameScene)
        if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->ResetSkillIconAll();
}

// Requires that the pay table has the key; ResultPay checks this before it calls. Coins are left
// to AddGold.
void PayManager::PayGive(const std::string& PayKey) {
    const foundation::TableRow& row = DataManager::Instance().dDataPayGold.at(PayKey);
    const PayPack pack = PayPack::of(row);
    UserManager& user = UserManager::Instance();
    // Parallel lists: the same position holds an item and its count. A booster with a count of 0
    // or less is left out of both, which keeps them aligned.
    std::vector<int> items, counts;
    for (const PayPack::Booster& booster : pack.boosters) {
        if (booster.count <= 0) continue;
        user.buySkill(0, booster.count, booster.booster);
        items.push_back(booster.item);
        counts.push_back(booster.count);
    }
    // The sign chooses the kind of grant, whatever the field is called: 5 adds five ordinary
    // lives, -2 passes 2 to AddLoveInfinite as unlimited lives, and 0 gives neither.
    if (pack.unlimitedLives > 0) {
        const int lives = int(pack.unlimitedLives);
        user.addPower(lives, true);
        foundation::analytics::event("Lives", "PayGive", std::to_string(lives));
        if (map::LevelSceneUI* screen = mapScreen()) screen->RefreshUI();
    } else if (pack.unlimitedLives < 0) {
        user.AddLoveInfinite(-pack.unlimitedLives);
        if (PayKey != hourKey)
            if (map::LevelSceneUI* screen = mapScreen()) {
                screen->CreateLiveIcon(unlimitedLivesIconFlight);
                screen->RefreshUI();
            }
    }
    if (map::LevelSceneUI* screen = mapScreen()) screen->RefreshUI();
    if (!items.empty()) ui::BaseUIAnimation::instance().ShowProp(items, counts);
}

// Requires a key that is in the pay table, as PayGive does.
void PayManager::AddGold(const std::string& PayKey) {
    const foundation::TableRow& row = DataManager::Instance().dDataPayGold.at(PayKey);
    const PayPack pack = PayPack::of(row);
    UserManager& user = UserManager::Instance();
    user.addGold(pack.gold);
    foundation::analytics::event("Gold", "DoPay", std::to_string(pack.gold));
    user.addGoldLog(pack.gold);
    // Read after the coins were added, so the balance before is worked out backwards: 150 now with
    // a pack of 50 is reported as "100>150".
    const int after = user.getGold();
    foundation::analytics::event("Purchase", PayKey, fmt::format("{}>{}", after - pack.gold, after));
    user.addMoneyLog(pack.money);
    // A large coin pack bought outside an activity takes the unlimited-lives offer, in the same step as the coins.
    if (pack.gold >= unlimitedOfferGold && row.text("isActivity") == "0")
        foundation::GameActivity::activity().closeUnlimitedLivesOffer();
    if (DataManager::Instance().ChangeSceneType == foundation::EnumSceneType::LevelScene) {
        // A pack without coins shows no coin flight, but an open lucky wheel is still told of the
        // purchase below.
        if (pack.gold >= 1)
            if (map::LevelSceneUI* screen = mapScreen()) screen->CreateGoldIcon(pack.gold);
        if (rewards::LotteryPanel* wheel = rewards::LotteryPanel::panel.get()) wheel->PayCloseUI();
    }
    // Counts purchases, not coins, so a pack without gold counts as well. Remove-ads packs and the
    // piggy bank never get here from ResultPay.
    user.addTopUpCount();
}

// Not part of ResultPay: the native "PayReward" message calls it separately, and it gives one
// booster.
void PayManager::PayReward(const std::string& key) {
    if (!coinPack(key)) return;
    const foundation::TableRow* row = DataManager::Instance().dDataPayGold.find(key);
    if (!row) {
        engine::log::error("bonus for {}: the pay table has no such pack", key);
        return;
    }
    // The bonus booster by the pack's price: cheap packs lean to spoons, dear ones to creams.
    const int cents = int(std::lround(row->number("money") * 100));
    // The roll is compared with rising upper bounds. At 4.99 a roll up to 9 gives item 1, 10 to 59
    // item 3, and 60 or more item 4. The price was rounded to whole cents because a float such as
    // 4.99 times 100 can fall just under 499, and cutting it off would match no price group.
    const int r = engine::random().range(1, 100);
    int item = 0;
    if (cents == 99 || cents == 199)
        item = r <= 69 ? 1 : 2;
    else if (cents == 499 || cents == 999)
        item = r <= 9 ? 1 : r <= 59 ? 3 : 4;
    else if (cents == 1999 || cents == 4999 || cents == 9999)
        item = r <= 19 ? 3 : r <= 49 ? 4 : 5;
    // A price outside the three groups, for example 2.99, leaves the item at 0 and gives nothing.
    if (!item) {
        engine::log::info("no bonus booster for {} at its price", key);
        return;
    }
    // The inventory needs the booster number, so the item is converted; FreeDropsID and ShowProp
    // below keep the item number.
    UserManager::Instance().buySkill(0, 1, boosterOfItem(item));
    DataManager::FreeDropsID = item;
    DataManager::Instance().bFreeDrops = true;
    ui::BaseUIAnimation::instance().ShowProp({item}, {1});
}

// Builds a new list and replaces the old one whole, so a product that the message leaves out loses
// its earlier price. "a#1.99|b#2.99" gives two prices; an entry without '#' or without an id is
// skipped, and the last of two entries for one product wins.
void PayManager::CommodityPricesSave(const std::string& str) {
    std::map<std::string, std::string, std::less<>> prices;
    for (const std::string& entry : split(str, '|')) {
        const std::vector<std::string> fields = split(entry, '#');
        if (fields.size() < 2 || fields[0].empty()) continue;
        prices[fields[0]] = fields[1];
    }
    DataManager::CommodityPricesDic = std::move(prices);
    engine::log::info("store prices: {} products", DataManager::CommodityPricesDic->size());
}

void PayManager::SaveGoogleID(const std::string& uid) {
    DataManager::Instance().SaveDBKey("DB_GoogleID", uid);
}

// Each message is appended; none replaces an earlier one.
void PayManager::ShowProductList(const std::string& s) {
    productInfo.push_back(s);
}

void PayManager::OpenQuit() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Exit);
}

// The names are the contract with the native side and must match it letter for letter. The
// handlers capture nothing and fetch the manager when a message arrives.
void registerPurchaseMessages() {
    using foundation::native::on;
    on("GoogleCallBack", [](const std::string& text) { PayManager::Instance().GoogleCallBack(text); });
    on("PayReward", [](const std::string& text) { PayManager::Instance().PayReward(text); });
    on("CommodityPricesSave", [](const std::string& text) { PayManager::Instance().CommodityPricesSave(text); });
    on("SaveGoogleID", [](const std::string& text) { PayManager::Instance().SaveGoogleID(text); });
    on("ShowProductList", [](const std::string& text) { PayManager::Instance().ShowProductList(text); });
    on("PayError", [](const std::string& text) { PayManager::Instance().PayError(text); });
    on("OpenQuit", [](const std::string&) { PayManager::Instance().OpenQuit(); });
    // Messages of the store's other paths, which this edition only notes.
    for (const char* method : {"IOSToU", "ProvideContent", "ReissueOrder", "openpop", "closepop"})
        on(method, [method](const std::string& text) { engine::log::info("native {}: {}", method, text); });
}

}  // namespace shop
