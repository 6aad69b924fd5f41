/*
 * Shows one daily item and passes it on when it is pressed. SetType() must come first: it stores
 * the key and decides onSale, and ClickBuyDaoju() uses both to look up the row again and pick the
 * price column. The result travels through the BuySkill fields of the data manager, which are
 * filled before the ReadBuy window opens. No gold is spent here.
 */
#include "shop/daily_item_row.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "shop/daily_items.h"
#include "ui/base_ui_animation.h"
#include "ui/enum_ui_type.h"
#include "ui/ui_manager.h"
#include "ui/ui_sound.h"

namespace shop {
namespace {

using foundation::DataManager;

// Returns null both for a missing node and for a node without a Text, so callers need a single
// test.
engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* found = root.find(path);
    return found ? found->get<engine::Text>() : nullptr;
}

bool goldPriced(const foundation::TableRow& row) {
    return row.text("btype") != "0";
}

}  // namespace

void ByGoogleDaoJu::SetType(const std::string& rowKey) {
    // Looked up before anything changes, so an unknown key throws and leaves the stored key and
    // the widgets as they were.
    const foundation::TableRow& row = DataManager::Instance().dDataBuyDaojuGoogle.at(rowKey);
    key = rowKey;
    engine::Node& root = node();
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + row.text("iconid");
    // An unknown picture is logged and the icon keeps its present one; the rest of the row is
    // still filled.
    if (!engine::world().resources().findPicture(picture))
        engine::log::error("daily item {}: no picture {}", rowKey, picture);
    else if (engine::Node* icon = root.find("Icon"))
        icon->require<engine::Image>().setPicture(picture);
    if (engine::Text* count = textAt(root, "Count")) count->setText("x" + row.text("iCount"));
    if (engine::Node* name = root.find("Name")) foundation::SetLanguageText(*name, row.text("bname"));
    const bool gold = goldPriced(row);
    // A sale row of 0 means there is none. Keys are compared as text, so sale row 3 matches the
    // key "3" but not "03".
    onSale = gold && DailyItems::saleRow() != 0 && std::to_string(DailyItems::saleRow()) == rowKey;
    // On sale the "gold" column is the price to pay and "price" becomes the old one; otherwise
    // "price" is what is paid. A row that is not priced in gold gets an empty label.
    if (engine::Text* price = textAt(root, "BuyBtn/Price"))
        price->setText(gold ? row.text(onSale ? "gold" : "price") : "");
    if (engine::Node* old = root.find("OldPrice")) old->setActive(onSale);
    if (engine::Text* old = textAt(root, "OldPrice")) old->setText(row.text("price"));
    if (engine::Node* sale = root.find("SaleObj")) sale->setActive(onSale);
    if (engine::Node* buy = root.find("BuyBtn"))
        buy->require<engine::Button>().onClick([this, buy] {
            if (!DataManager::bClick) return;
            ui::BaseUIAnimation::instance().ClickButton(*buy);
            ClickBuyDaoju();
        });
}

void ByGoogleDaoJu::ClickBuyDaoju() {
    DataManager& data = DataManager::Instance();
    // Uses find() rather than at(), so a key without a row is logged here instead of throwing out
    // of a button press.
    const foundation::TableRow* row = data.dDataBuyDaojuGoogle.find(key);
    if (!row) {
        engine::log::error("the daily item {} has no row in BuyDaoJuGoogle", key);
        return;
    }
    ui::playUiSound("button");
    data.BuySkillCount = row->integer("iCount");
    // Uses the onSale decided when the row was filled, so the amount handed over comes from the
    // same column as the price on the button.
    data.BuySkillMoney = row->integer(onSale ? "gold" : "price");
    data.BuySkillIndex = row->integer("iconid");
    // The key has to begin with a number, since std::stoi throws otherwise.
    data.BuySkillId = std::stoi(key);
    data.BuySkillName = row->text("bname");
    data.BuySkillIntro = row->text("intro");
    // While the avatar walks to a new level the map takes no windows.
    if (data.bLevelMoveing) return;
    ui::UIManager::Instance().OpenUI(ui::EnumUIType::ReadBuy);
}

}  // namespace shop
