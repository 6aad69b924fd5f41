/*
 * Runs one booster button of the level-start panel. awake finds the parts, connects the press and
 * calls InitSkill, which draws the button as locked, empty or held; ClickSelect then opens the
 * shop or flips the choice. The choice is kept in bSelect for this button and in a DataManager
 * flag for the level. Three numberings meet here: 9 to 11 for the button, 1 to 3 from
 * preLevelIndex, and 6 to 8 for boostersHeld.
 */
#include "hud/skill_play_btn.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "hud/skilli_number.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

namespace hud {
namespace {

using foundation::DataManager;

constexpr engine::Color lockedTint{0.62f, 0.6f, 0.66f, 1};
constexpr engine::Color openTint{1, 1, 1, 1};

// Supplies only the words on the lock. Whether the button is locked comes from the saved key, so
// changing a level here does not change when the booster opens.
const char* unlockLevelText(int number) {
    switch (number) {
        case 9: return " Lv8 ";
        case 10: return " Lv14 ";
        default: return " Lv18 ";
    }
}

}  // namespace

void SkillPlayBtn::configure(const engine::Fields& fields) {
    iSkillType = fields.integer("iSkillType", iSkillType);
    if (iSkillType < 9 || iSkillType > 11) fields.fail("a pre-level booster button is booster 9, 10 or 11");
}

void SkillPlayBtn::awake() {
    SkillImg = node().child("SkillImg");
    Prop = node().child("Prop");
    if (engine::Node* count = node().find("Prop/SkillCount")) SkillCount = count->get<engine::Text>();
    SelectImg = node().child("SelectImg");
    addimage = node().child("addimage");
    if (engine::Node* remark = node().child("SkillOpenRemark")) SkillOpenRemark = remark->get<engine::Text>();
    BtnBg = node().child("BtnBg");
    xianshi = node().child("xianshi");
    // A missing part is logged, not fatal: InitSkill tests the same parts and returns before it
    // draws. "xianshi" is absent from the test because it is optional.
    if (!SkillImg || !Prop || !SkillCount || !SelectImg || !addimage || !SkillOpenRemark || !BtnBg)
        engine::log::error("the pre-level booster button {} lacks one of its parts", node().path());
    if (auto* button = node().get<engine::Button>()) button->onClick([this] { ClickSelect(); });
    InitSkill(iSkillType);
}

bool SkillPlayBtn::locked() const {
    // Only a saved 1 means locked; a key that was never saved reads as 0 and leaves the booster
    // open.
    return DataManager::Instance().GetDBKey("DB_SkillOpen_" + std::to_string(iSkillType), 0) == 1;
}

// Returns a reference so that ClickSelect can write the flag directly; 9, 10 and 11 map to the
// first, second and third flag.
bool& SkillPlayBtn::chosenFlag() const {
    DataManager& data = DataManager::Instance();
    return iSkillType == 9    ? data.bSelectPlaySkill1
           : iSkillType == 10 ? data.bSelectPlaySkill2
                              : data.bSelectPlaySkill3;
}

void SkillPlayBtn::InitSkill(int number) {
    if (number < 9 || number > 11) {
        engine::log::error("a pre-level booster button was set up for booster {}", number);
        return;
    }
    iSkillType = number;
    bSelect = false;
    if (!SkillImg || !Prop || !SkillCount || !SelectImg || !addimage || !SkillOpenRemark || !BtnBg) return;
    if (xianshi) xianshi->setActive(false);
    SelectImg->setActive(false);
    if (auto* icon = SkillImg->get<engine::Image>()) icon->setPicture(iconPrefix + std::to_string(number));
    // iSkillType must already be set, since preLevelIndex derives from it: button 10 gives 2, and
    // 2 + 5 asks for booster 7.
    const int held = boostersHeld(preLevelIndex() + 5);
    if (locked()) {
        SkillOpenRemark->setText(unlockLevelText(number) + foundation::localizedText("PLAY_UNLOCK").value_or(""));
        SkillOpenRemark->node().setActive(true);
        BtnBg->setTint(lockedTint);
        SkillImg->setActive(false);
        // The locked look hides Prop by its scale, not its activity, so the open path below has to
        // set the scale back to 1 or the count would stay invisible after unlocking.
        Prop->setScale(0);
        addimage->setActive(false);
        return;
    }
    BtnBg->setTint(openTint);
    SkillImg->setActive(true);
    Prop->setScale(1);
    SkillOpenRemark->setText("");
    SkillOpenRemark->node().setActive(false);
    SkillCount->setText(std::to_string(held));
    // The plus and the count exclude each other: with 0 held the plus shows and Prop is hidden,
    // with 3 held Prop shows "3" and the plus is hidden.
    addimage->setActive(held <= 0);
    SkillCount->node().setActive(held > 0);
    Prop->setActive(held > 0);
    if (xianshi) xianshi->setActive(held > 0 && timedBoosterRuns(preLevelIndex() + 5));
}

void SkillPlayBtn::ClickSelect() {
    ui::playUiSound("button");
    if (locked()) return;
    DataManager& data = DataManager::Instance();
    if (boostersHeld(preLevelIndex() + 5) <= 0) {
        // None held: the booster shop offers this one.
        data.OpenBuySkillSwitchIconType = preLevelIndex() + 5;
        ui::UI::Instance().OpenPanel(ui::UIPanelType::BuySkill);
        return;
    }
    bSelect = !bSelect;
    chosenFlag() = bSelect;
    // Choosing booster 11 also switches isreplay off; taking the choice back does not switch it on
    // again.
    if (bSelect && iSkillType == 11) DataManager::isreplay = false;
    if (SelectImg) SelectImg->setActive(bSelect);
    // The tick and the count swap, so a chosen button shows no number until it is pressed again.
    if (Prop) Prop->setActive(!bSelect);
}

}  // namespace hud
