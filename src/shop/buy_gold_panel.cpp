/*
 * Builds the shop's three pages when it opens and afterwards only switches between them. InitUI
 * publishes the panel, selects the opening tab, fills the item, gift and coin pages, and last sets
 * the free-coins button's state. While the cooldown runs, TimeCount rewrites the remaining time
 * each second and finally swaps the waiting look for the ready one; OnUpdate reads that look to
 * decide whether the button can be pressed. Purchases and videos are only requested here, through
 * functions shared with the rest of the shop.
 */
#include "shop/buy_gold_panel.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "shop/buy_gold_row.h"
#include "shop/daily_item_row.h"
#include "shop/daily_items.h"
#include "shop/shop_prices.h"
#include "shop/shop_requests.h"
#include "ui/base_ui_animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace shop {
namespace {

using foundation::DataManager;

constexpr const char* rowTemplate = "Shop/GoldRow";
constexpr const char* itemTemplate = "Shop/DailyItem";
constexpr const char* packItemTemplate = "Shop/PackItem";
constexpr const char* tabOn = "shop/shop/tabOn";
constexpr const char* tabOff = "shop/shop/tabOff";
constexpr engine::Color selectedTitle{248 / 255.f, 228 / 255.f, 134 / 255.f};
constexpr engine::Color plainTitle{1, 1, 1};
// The fallbacks of the packs whose price the store has not sent, when the pay table has none either.
constexpr const char* removeAdsPrice = "$2.99";
constexpr const char* giftPrice = "$4.99";
// The daily items stand in two columns.
constexpr int itemColumns = 2;
constexpr float itemStepX = 290, itemStepY = 250, itemTopY = 236;
// A gift pack's contents, a line of pictures with counts.
constexpr float packItemStep = 92;
constexpr float smallestPackItem = 0.8f;  // the pictures of a long pack may touch, but stay legible

// Pairs a count column of the pay table with the number that ends its picture's name.
struct PackColumn {
    const char* column;
    int item;
};
constexpr PackColumn packColumns[] = {{"spoon", 1}, {"xipai", 2}, {"brush", 3}, {"dropper", 4}, {"cream", 5}};
constexpr int coinsPicture = 6, livesPicture = 7, hourPicture = 14;

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    if (widget) foundation::SetLanguageText(widget->node(), key);
}

void clearChildren(engine::Node& parent, std::string_view keep = {}) {
    for (const auto& child : parent.children())
        if (child->name() != keep) child->destroy();
}

/// The pack's coins, items and lives as the pay table lists them, laid out in a row under `parent`.
void buildContents(engine::Node& parent, std::string_view payKey) {
    // Cleared before the lookup, so a key missing from the pay table leaves the row empty instead
    // of showing the template's children.
    clearChildren(parent);
    const foundation::TableRow* row = DataManager::Instance().dDataPayGold.find(payKey);
    if (!row) return;
    std::vector<std::pair<int, std::string>> shown;
    // The entries are gathered first and the nodes made only after this block, so a cell that
    // cannot be read leaves the pack blank rather than half listed.
    try {
        if (const int gold = row->integer("Gold"); gold > 0) shown.emplace_back(coinsPicture, std::to_string(gold));
        for (const PackColumn& column : packColumns)
            if (const int count = row->integer(column.column); count > 0)
                shown.emplace_back(column.item, "x" + std::to_string(count));
        // The sign of this column picks the meaning: 3 shows the lives picture with "x3", -2 shows
        // the hour picture with "2H", and 0 shows nothing.
        if (const float lives = row->number("unlimitedlives"); lives > 0)
            shown.emplace_back(livesPicture, "x" + std::to_string(int(lives)));
        else if (lives < 0)
            shown.emplace_back(hourPicture, fmt::format("{}H", -lives));
    } catch (const std::exception& error) {
        engine::log::error("the pack {} cannot be shown: {}", payKey, error.what());
        return;
    }
    // A long pack shrinks its pictures to stay within its card, beside the box.
    const float step = std::min(packItemStep, parent.size().x / float(shown.size()));
    // Centres the row on the parent. Four entries in a width of 400 keep the full step of 92, as
    // 400 / 4 is more, and stand at -138, -46, 46 and 138. With no entries the loop makes nothing
    // and this value goes unused.
    const float left = -step * float(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Node& made = engine::world().instantiate(packItemTemplate, &parent);
        made.setX(left + step * float(i));
        // Pictures shrink with the step, but not below 0.8. Eight entries in a width of 552 get a
        // step of 69, a ratio of 0.75, so they are drawn at 0.8 and stand closer than their size.
        made.setScale(std::max(smallestPackItem, step / packItemStep));
        if (engine::Node* icon = made.find("Icon"))
            icon->require<engine::Image>().setPicture(std::string(ui::BaseUIAnimation::awardPicturePrefix) +
                                                      std::to_string(shown[i].first));
        if (engine::Node* count = made.find("Count")) count->require<engine::Text>().setText(shown[i].second);
    }
}

}  // namespace

// The order of the list is the order on screen, and each number is handed to InitGoldUI and used
// in the row's node name. With b_isGoolge set, row 16 takes the top place and row 1 is left out.
std::vector<int> BuyGoldPanel::coinRows() {
    if (DataManager::b_isGoolge) return {16, 2, 3, 4, 5, 6};
    return {1, 2, 3, 4, 5};
}

// Negative time counts as zero. Minutes do not roll over into hours: 125 gives "02:05" and 3700
// gives "61:40".
std::string BuyGoldPanel::countdownText(long long seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void BuyGoldPanel::InitUI() {
    panel = this;
    DataManager::Instance().bFreeDrops = false;
    // Hidden pages are filled below as well, so a later tab press has nothing to build.
    ClickBtnSelect(openingTab);
    buildItems();
    setGiftPrices();
    buildCoinRows();
    setTexts();
    showFreeState();
}

void BuyGoldPanel::onDestroy() {
    // A newer shop may have published itself already, and its pointer must survive this one's end.
    if (panel.get() == this) panel = nullptr;
    BuyGoldPanelBase::onDestroy();
}

// Slot i of the three arrays belongs to one tab, so their order must match the indexes that the
// tab buttons pass, 0 to 2. The sugar card is checked again on each call, so after a purchase it
// disappears at the next tab press.
void BuyGoldPanel::ClickBtnSelect(int index) {
    selectedTab = index;
    const std::array<engine::Node*, tabCount> pages{detail.Page0_Node.get(), detail.Page1_Node.get(),
                                                    detail.Page2_Node.get()};
    const std::array<engine::Image*, tabCount> tabs{detail.Tab0Sprite_Image.get(), detail.Tab1Sprite_Image.get(),
                                                    detail.Tab2Sprite_Image.get()};
    const std::array<engine::Text*, tabCount> titles{detail.Titletext0_Text.get(), detail.Titletext1_Text.get(),
                                                     detail.Titletext2_Text.get()};
    for (int i = 0; i < tabCount; ++i) {
        const bool selected = i == index;
        if (pages[std::size_t(i)]) pages[std::size_t(i)]->setActive(selected);
        if (tabs[std::size_t(i)]) tabs[std::size_t(i)]->setPicture(selected ? tabOn : tabOff);
        if (titles[std::size_t(i)]) titles[std::size_t(i)]->setColor(selected ? selectedTitle : plainTitle);
    }
    // The sugar gift is sold once.
    if (detail.Sugar_Node) detail.Sugar_Node->setActive(DataManager::Instance().GetDBKey(sugarBoughtKey, 0) < 1);
}

void BuyGoldPanel::buildCoinRows() {
    engine::Node* parent = detail.Buygrld_Node.get();
    if (!parent) return;
    float y = 0;
    for (const int index : coinRows()) {
        try {
            engine::Node& row = engine::world().instantiate(rowTemplate, parent);
            row.setName(fmt::format("LGold{}", index));
            row.setY(y);
            row.require<BuyGoldeUI_Lgold>().InitGoldUI(index);
            // Rows go downwards from 0. Five built rows stand at 0, -108, -216, -324 and -432,
            // which leaves y at -540 for the remove-ads row.
            y -= rowStep;
        } catch (const std::exception& error) {
            // A pack without its row stays out; the others are still sold.
            engine::log::error("the gold shop's coin row {} cannot be built: {}", index, error.what());
        }
    }
    if (engine::Node* adFree = detail.LgoldADFree_Node.get()) {
        // An unset key reads as 0 and means that ads are on; any other value hides the pack.
        const bool adsOn = DataManager::Instance().GetDBKey(adsFreeKey, 0) == 0;
        adFree->setActive(adsOn);
        adFree->setY(y);
        // This row comes with the layout, so the coin rows were added after it. Moving it to the
        // end makes the child order match the order on screen.
        adFree->setSiblingIndex(parent->childCount() - 1);
        if (detail.ADFreePrice_Text) detail.ADFreePrice_Text->setText(packPriceText(removeAds, removeAdsPrice));
    }
}

void BuyGoldPanel::buildItems() {
    engine::Node* parent = detail.DaojuSonF_Node.get();
    if (!parent) return;
    const std::vector<int> rows = DailyItems::today();
    if (detail.goldbgText_Text) detail.goldbgText_Text->node().setActive(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            engine::Node& made = engine::world().instantiate(itemTemplate, parent);
            made.setName(fmt::format("DaojuSon{}", rows[i]));
            const int column = int(i) % itemColumns, line = int(i) / itemColumns;
            made.setPosition({(float(column) - 0.5f) * itemStepX, itemTopY - float(line) * itemStepY});
            made.require<ByGoogleDaoJu>().SetType(std::to_string(rows[i]));
        } catch (const std::exception& error) {
            engine::log::error("the daily item {} cannot be built: {}", rows[i], error.what());
        }
    }
}

void BuyGoldPanel::setGiftPrices() {
    const std::array<std::pair<const engine::Ref<engine::Text>*, const char*>, 3> gifts{
        {{&detail.SL1Text_Text, sugarGift}, {&detail.SL2Text_Text, bravoGift}, {&detail.SL3Text_Text, familyGift}}};
    // Each key serves twice, for the price on the button and for the pay table row that lists the
    // contents, so it must match that table's key exactly.
    for (const auto& [label, key] : gifts) {
        if (!*label) continue;
        (*label)->setText(packPriceText(key, giftPrice));
        // The card holding the button holds the pack's contents too.
        if (engine::Node* card = (*label)->node().parent()->parent())
            if (engine::Node* contents = card->find("Contents")) buildContents(*contents, key);
    }
}

void BuyGoldPanel::setTexts() {
    text(detail.Title_Text, "BuyGold_title");
    text(detail.FreeRemark_Text, "BuyGold_FreeSRemark");
    text(detail.FreeText_Text, "Game_freeText");
    text(detail.Titletext0_Text, "BuyGold_Title11");
    text(detail.Titletext1_Text, "BuyGold_Title12");
    text(detail.Titletext2_Text, "BuyGold_Title13");
    text(detail.goldbgText_Text, "BuyGold_Title14");
    text(detail.ItemsRemark_Text, "BuyGold_ItemsRemark");
    text(detail.ADFreeLabel_Text, "ADS_FREE");
    text(detail.SugarName_Text, "BuyGold_Sugar");
    text(detail.BravoName_Text, "BuyGold_Bravo");
    text(detail.FamilyName_Text, "BuyGold_Family");
}

void BuyGoldPanel::showFreeState() {
    const bool ready = foundation::UserManager::Instance().GetAdNeedTime() < 1;
    if (detail.FreeReady_Node) detail.FreeReady_Node->setActive(ready);
    if (detail.FreeWait_Node) detail.FreeWait_Node->setActive(!ready);
    if (!ready) {
        // Written at once because TimeCount waits a second before its first update, which would
        // leave the layout's own text showing until then.
        if (detail.timetext_Text)
            detail.timetext_Text->setText(countdownText(foundation::UserManager::Instance().GetAdNeedTime()));
        startRoutine(TimeCount());
    }
}

engine::Routine BuyGoldPanel::TimeCount() {
    for (;;) {
        co_await engine::seconds(1);
        // The remaining time is read afresh on each pass instead of being counted down here, so
        // late or long frames add no error.
        const long long left = foundation::UserManager::Instance().GetAdNeedTime();
        if (detail.timetext_Text) detail.timetext_Text->setText(countdownText(left));
        if (left <= 0) {
            if (detail.FreeReady_Node) detail.FreeReady_Node->setActive(true);
            if (detail.FreeWait_Node) detail.FreeWait_Node->setActive(false);
            co_return;
        }
    }
}

void BuyGoldPanel::OnUpdate() {
    if (!detail.freeiMoneyBtn_Node || !detail.freeiMoneyBtn_Node->activeInHierarchy()) return;
    // Time adds up only while the button is visible. With frames of 0.25 seconds, every fourth one
    // passes the delay of 1 and refreshes the button, so it may become pressable up to about a
    // second after the ready look appears.
    hasVideoTime += engine::gameTime().delta();
    if (hasVideoTime < delayTime) return;
    hasVideoTime = 0;
    // Pressable once its cooldown is over.
    const bool ready = detail.FreeReady_Node && detail.FreeReady_Node->activeSelf();
    if (detail.N_FreeiMoneyBtn_Button) detail.N_FreeiMoneyBtn_Button->setInteractable(ready);
}

// The handler captures nothing, so the request does not rely on the panel when it runs. The other
// purchase buttons follow the same pattern.
void BuyGoldPanel::OnS_lbButton() {
    afterPress(detail.S_lbButton_Button->node(), [] { requestPurchase(sugarGift); });
}

void BuyGoldPanel::OnS_lbButton2() {
    afterPress(detail.S_lbButton2_Button->node(), [] { requestPurchase(bravoGift); });
}

void BuyGoldPanel::OnS_lbButton3() {
    afterPress(detail.S_lbButton3_Button->node(), [] { requestPurchase(familyGift); });
}

// The remove-ads pack is requested under a different key on iOS.
void BuyGoldPanel::ONN_ADFreeiMoneyBtn() {
    afterPress(detail.N_ADFreeiMoneyBtn_Button->node(),
               [] { requestPurchase(DataManager::b_isIOS ? removeAdsIOS : removeAds); });
}

void BuyGoldPanel::ONN_FreeiMoneyBtn() {
    // Asks for the cooldown itself, because the button's pressable state is refreshed only about
    // once a second and can lag behind.
    if (foundation::UserManager::Instance().GetAdNeedTime() >= 1) return;  // still cooling down
    afterPress(detail.N_FreeiMoneyBtn_Button->node(), [] { requestVideo(videoTag); });
}

// Runs without effect when no level screen is published, as when the shop was opened elsewhere.
void BuyGoldPanel::OnExit() {
    // Boosters bought here show on the level screen's buttons.
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->ResetSkillIconAll();
}

}  // namespace shop
