/*
 * Fills one gold shop row from its table row and runs the press that starts the purchase.
 * InitGoldUI() must run first: it writes the pay key into the "PayKeyTextObj" label and connects
 * the button to Pay(). Pay() starts CallPay(), which waits out the animation and reads the key
 * back through payKey(). The label is therefore the only link between the table row and the
 * purchase, and the component keeps no copy of the key.
 */
#include "shop/buy_gold_row.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "shop/shop_prices.h"
#include "shop/shop_requests.h"
#include "ui/base_ui_animation.h"

#include <fmt/format.h>

#include <array>

namespace shop {
namespace {

using foundation::DataManager;

struct CoinLabel {
    int coins;
    const char* base;
    const char* bonus;
};
// The packs' coins shown as a round base and the bonus on top of it.
constexpr std::array<CoinLabel, 6> coinLabels{{{100, "100", "0"},
                                               {330, "300", "30"},
                                               {660, "600", "60"},
                                               {1320, "1200", "120"},
                                               {4400, "4000", "400"},
                                               {8800, "8000", "800"}}};

// A missing node or one without a Text is skipped silently, so a layout may leave out a label
// without breaking the rest of the row.
void setText(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Node* found = root.find(path))
        if (auto* label = found->get<engine::Text>()) label->setText(text);
}

void show(engine::Node& root, std::string_view path, bool shown) {
    if (engine::Node* found = root.find(path)) found->setActive(shown);
}

}  // namespace

// Starts from the whole amount and lets a matching entry of coinLabels replace base and bonus. For
// 330 coins and "2" hours, "330", "0", "2H" becomes "300", "30", "0H"; for 500 coins it stays
// "500", "0", "2H".
BuyGoldeUI_Lgold::Labels BuyGoldeUI_Lgold::labelsFor(int coins, std::string_view livesHours) {
    // An amount without its pair of labels shows whole, with no bonus: showing "0" coins for it would be false.
    Labels labels{std::to_string(coins), "0", std::string(livesHours) + "H"};
    for (const CoinLabel& known : coinLabels)
        if (known.coins == coins) labels.base = known.base, labels.bonus = known.bonus;
    // These amounts override the hours passed in. The text has to be exactly "0H", because
    // InitGoldUI() compares with it to hide the "Lives" node.
    if (coins == 100 || coins == 330) labels.lives = "0H";
    if (coins == 660) labels.lives = "0.5H";
    return labels;
}

void BuyGoldeUI_Lgold::InitGoldUI(int index) {
    const foundation::TableRow& row = DataManager::Instance().dDataBuyGold.at(std::to_string(index));
    engine::Node& root = node();
    const Labels labels = labelsFor(row.integer("iNum"), row.text("unlimitedlives"));
    setText(root, "Num", labels.base);
    setText(root, "Bonus", "+" + labels.bonus);
    // Without a bonus the label holds "+0", so it is hidden rather than cleared.
    show(root, "Bonus", labels.bonus != "0");
    setText(root, "Lives/Text", labels.lives);
    show(root, "Lives", labels.lives != "0H");
    const std::string tip = row.text("tip");
    show(root, "SaleObj", tip == "1");
    show(root, "SaleObj2", tip == "2");
    // Keeps the number within the existing coin pictures: 0 becomes 1 and 9 becomes 6.
    const int icon = std::clamp(row.integer("iconType"), 1, iconTypes);
    if (engine::Node* picture = root.find("liCon"))
        picture->require<engine::Image>().setPicture(fmt::format("shop/shop/coins{}", icon));
    setText(root, "PayKeyTextObj", row.text("PayKey"));
    setText(root, "BuyBtn/Label", priceText(row.text("GooglePay"), row.text("EnglishiMoney")));
    if (engine::Node* buy = root.find("BuyBtn")) buy->require<engine::Button>().onClick([this] { Pay(); });
}

std::string BuyGoldeUI_Lgold::payKey() const {
    if (engine::Node* found = node().find("PayKeyTextObj"))
        if (auto* label = found->get<engine::Text>()) return label->text();
    return {};
}

void BuyGoldeUI_Lgold::Pay() {
    // Presses are dropped while bClick is false, before any animation or routine starts.
    if (!DataManager::bClick) return;
    if (engine::Node* buy = node().find("BuyBtn")) ui::BaseUIAnimation::instance().ClickButton(*buy);
    startRoutine(CallPay(DataManager::btnAnimationTime));
}

engine::Routine BuyGoldeUI_Lgold::CallPay(float delay) {
    co_await engine::seconds(delay);
    const std::string key = payKey();
    // payKey() returns an empty string when the label or its node is missing, and then nothing is
    // requested.
    if (key.empty()) co_return;
    engine::log::info("IAP:{}", key);
    co_await engine::nextStep();
    requestPurchase(key);
}

}  // namespace shop
