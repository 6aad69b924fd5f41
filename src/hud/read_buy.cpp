/*
 * Sells one item for gold after the player confirms it. OnStart fills the window from the offer
 * held in DataManager's BuySkill fields, and both buttons pass through pressed, which waits for
 * the press animation and then calls Buy or CloseUI. Buy reads the price and count from
 * DataManager again, so those fields have to stay unchanged while the window is open.
 */
#include "hud/read_buy.h"

#include "shop/pay_manager.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

namespace hud {
namespace {

using foundation::DataManager;

constexpr const char* goldLessKey = "Gold_Less";

// Gives null when the path leads nowhere or the node has no Text, so callers test the result and
// leave that part as it is.
engine::Text* textAt(engine::Node& root, const char* path) {
    engine::Node* found = root.find(path);
    return found ? found->get<engine::Text>() : nullptr;
}

}  // namespace

void ReadBuy::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<ReadBuy>(*this);
    benter = true;
    const DataManager& data = DataManager::Instance();
    // The two numbers are not interchangeable: the index picks the picture and is what PayManager
    // receives, while the id is compared with the daily list's slots.
    iSkillIndex = data.BuySkillIndex;
    iSkillId = data.BuySkillId;
    if (engine::Node* name = node().find("Panel/SkillName"); name && !data.BuySkillName.empty())
        foundation::SetLanguageText(*name, data.BuySkillName);
    if (engine::Node* remark = node().find("Panel/SkillRemark"); remark && !data.BuySkillIntro.empty())
        foundation::SetLanguageText(*remark, data.BuySkillIntro);
    // The item's picture; an offer built before any booster is chosen (index 0) keeps the template's own.
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(iSkillIndex);
    const bool chosen = iSkillIndex > 0;
    // Index 0 fails this test and the next one, so it neither logs nor touches the icon. A chosen
    // booster without a picture is logged and also leaves the icon alone.
    if (chosen && !engine::world().resources().findPicture(picture))
        engine::log::error("the booster offer has no picture {} for booster {}", picture, iSkillIndex);
    else if (engine::Node* icon = node().find("Panel/SkillIcon"); chosen && icon)
        icon->require<engine::Image>().setPicture(picture);
    if (engine::Text* count = textAt(node(), "Panel/SkillCount"))
        count->setText("x" + std::to_string(data.BuySkillCount));
    if (engine::Text* money = textAt(node(), "Panel/BuyBtn/SkillMoney"))
        money->setText(std::to_string(data.BuySkillMoney));
    // A price of 9999 stays put and 10000 moves both parts 30 to the left. The shift is taken from
    // the current position, so running it twice on the same window would move them twice.
    if (data.BuySkillMoney > widePrice)
        for (const char* part : {"Panel/BuyBtn/SkillMoney", "Panel/BuyBtn/GbIcon"})
            if (engine::Node* moved = node().find(part)) moved->setX(moved->position().x - widePriceShift);
    if (engine::Node* buy = node().find("Panel/BuyBtn"))
        buy->require<engine::Button>().onClick([this, buy] { pressed(*buy, true); });
    if (engine::Node* close = node().find("Panel/CloseBtn"))
        close->require<engine::Button>().onClick([this, close] { pressed(*close, false); });
}

void ReadBuy::onDestroy() {
    // Cleared only while it still points here, so that a newer window which has already published
    // itself is not lost.
    if (action.get() == this) action = nullptr;
}

void ReadBuy::pressed(engine::Node& button, bool buys) {
    // Presses are dropped while the shared bClick flag is off. The action itself runs only after
    // the animation wait, by which time the window may be gone; hence the Ref that is tested
    // first.
    if (!DataManager::bClick) return;
    ui::BaseUIAnimation::instance().ClickButton(button);
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<ReadBuy>(*this), buys] {
        if (!self) return;
        if (buys) {
            self->Buy();
        } else {
            self->CloseUI(false);
        }
    });
}

void ReadBuy::Buy() {
    if (!benter) return;  // the purchase already goes through
    // Set before anything is spent: two presses can both be waiting on their animation, and the
    // second one to arrive must find this already false.
    benter = false;
    DataManager& data = DataManager::Instance();
    foundation::UserManager& user = foundation::UserManager::Instance();
    const int price = data.BuySkillMoney;
    // Gold equal to the price is enough: 500 buys an item at 500, while 499 shows the toast.
    if (user.getGold() < price) {
        if (foundation::GameController* controller = foundation::GameController::Instance.get())
            controller->ShowToast(foundation::localizedText(goldLessKey).value_or(""));
        benter = true;  // nothing was bought: the player may press again
        return;
    }
    user.delGold(price);
    foundation::analytics::event("Gold", "BuySkill", std::to_string(price));
    ui::UI::Instance().ClosePanel(true, false);
    // Empties each slot that holds the bought id, without stopping at the first. With id 7, slots
    // 3, 7, 0, 7, 2, 1 become 3, 0, 0, 0, 2, 1.
    for (int i = 0; i < dailySlots; ++i) {
        const std::string slot = dailyListKey + std::to_string(i);
        if (data.GetDBKey(slot, 0) == iSkillId) data.SaveDBKey(slot, 0);
    }
    shop::PayManager::Instance().buyForID(iSkillIndex, data.BuySkillCount);
    CloseUI(false);
}

}  // namespace hud
