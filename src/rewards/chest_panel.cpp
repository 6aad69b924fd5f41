/*
 * Shows either the missing points or the opening of a full chest, a choice made once in InitUI.
 * For a full chest AddCount stores the granted deal in dealt_, then InitSkill starts the clip
 * whose events call showNext, which moves shown_ on by one and flies that card to its place. The
 * cards only replay dealt_, so closing the panel early takes no reward away. The deal has to come
 * before the clip, and the claim button waits until all six slots have been gone through.
 */
#include "rewards/chest_panel.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "hud/game_ui.h"
#include "map/level_scene_ui.h"
#include "map/map_btnscript_fun.h"
#include "ui/award_picture.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <string>

namespace rewards {

using foundation::DataManager;

namespace {

constexpr const char* openedLoop = "opened";
constexpr const char* burstTemplate = "Rewards/ChestBurst";
constexpr const char* openSound = "reward";
constexpr const char* missingMark = "*";

void setText(engine::Node* node, const std::string& text) {
    if (node)
        if (auto* shown = node->get<engine::Text>()) shown->setText(text);
}

// The missing points put into the sentence in place of its mark.
std::string missingText(int missing) {
    // Without a translation the bare mark stands in, so 3 missing points give just "3". A sentence
    // that lacks the mark comes back unchanged.
    std::string text = foundation::localizedText("Levelrewardremark").value_or(missingMark);
    if (const std::size_t at = text.find(missingMark); at != std::string::npos)
        text.replace(at, 1, std::to_string(missing));
    return text;
}

// A card names what it holds; the hour-badge unlimited lives share the name of the half-hour ones.
std::string nameKey(int item) {
    constexpr int goldItem = 6, unlimitedLivesItem = 8, unlimitedLivesHourItem = 14;
    if (item == goldItem) return "Coins_Name";
    // Item 14 looks up "Item_Name8", while item 7 looks up "Item_Name7".
    return "Item_Name" + std::to_string(item == unlimitedLivesHourItem ? unlimitedLivesItem : item);
}

}  // namespace

engine::Node* baoxiangPanel::slot(int i) const {
    // The first card's node carries no number: 0 finds "Image", 3 finds "Image (3)".
    const std::string name = i == 0 ? "Image" : "Image (" + std::to_string(i) + ")";
    return detail.skillRewardPanel_Node->find(name);
}

void baoxiangPanel::InitUI() {
    foundation::SetLanguageText(detail.Title_Text->node(), "Levelrewardtitle");
    foundation::SetLanguageText(detail.ContinueLabel_Text->node(), "TermsOfService_ok");
    foundation::SetLanguageText(detail.ClaimLabel_Text->node(), "TermsOfService_ok");
    foundation::SetLanguageText(detail.TipTitle_Text->node(), "Levelrewardremark3");
    // Hidden before the two cases part; InitSkill shows it again once the cards are out.
    detail.claim_Button->node().setActive(false);
    detail.skillRewardPanel_Node->setActive(false);
    panel = *this;

    const int missing = ChestOpening::missing();
    if (missing > 0) {
        RewardState = notFull;
        detail.TipOpen_Node->setActive(true);
        detail.rewardpanel_Node->setActive(false);
        detail.TipText_Text->setText(missingText(missing));
        return;
    }
    detail.rewardpanel_Node->setActive(true);
    detail.TipOpen_Node->setActive(false);
    RewardState = opening;
    // Without a deal there is nothing for the cards to show, so the clip must not start.
    if (!AddCount()) return;
    InitSkill();
    detail.baoxiang_glow_Node->setActive(false);
    // Comes after AddCount, so the other screens are refreshed when the points are already spent.
    refreshOthers();
}

void baoxiangPanel::onDestroy() {
    // The shared reference is cleared only while it still names this panel, so a panel opened
    // since then keeps its own.
    if (panel.get() == this) panel = {};
    baoxiangPanelBase::onDestroy();
}

// The deal is given here, in the step that spends the points, so a save never holds one without the other.
bool baoxiangPanel::AddCount() {
    const ChestTable table = ChestTable::read(DataManager::Instance().dDatabaoxiang);
    dealt_ = ChestOpening::open(table, engine::random());
    if (!dealt_) {
        engine::log::error("chest: the chest was not full after all; nothing opened");
        return false;
    }
    ui::playUiSound(openSound);
    return true;
}

// Needs the deal from AddCount: the catch-up loops end because showNext raises shown_, and it does
// so only while dealt_ is filled.
void baoxiangPanel::InitSkill() {
    detail.skillRewardPanel_Node->setActive(true);
    for (int i = 0; i < ChestTable::slots; ++i)
        if (engine::Node* card = slot(i)) card->setActive(false);
    shown_ = 0;
    auto* chest = detail.baoxiang_Node->get<engine::Animator>();
    if (!chest || !chest->hasClip(openClip)) {
        engine::log::error("UI error :the chest has no opening clip {}; its rewards are shown at once", openClip);
        while (shown_ < ChestTable::slots) showNext();
        detail.claim_Button->node().setActive(true);
        return;
    }
    // Both callbacks test this reference first, so an event that comes after the panel has gone
    // does nothing.
    const engine::Ref<baoxiangPanel> self(*this);
    chest->onEvent(slotEvent, node(), [self](const engine::ClipEvent&) {
        if (self) self->showNext();
    });
    chest->onEvent("complete", node(), [self](const engine::ClipEvent& event) {
        // Only the end of the opening clip counts, not that of the loop queued behind it.
        if (!self || event.clip != openClip) return;
        // Whatever the clip did not throw out is shown now, so every reward given is seen.
        while (self->shown_ < ChestTable::slots) self->showNext();
        self->detail.claim_Button->node().setActive(true);
    });
    chest->play(openClip, 0, false);
    if (chest->hasClip(openedLoop)) chest->queue(openedLoop, 0, true);
}

void baoxiangPanel::showNext() {
    const int i = shown_;
    // Slot events beyond the sixth end here, so a clip with too many of them shows nothing twice.
    if (!dealt_ || i >= ChestTable::slots) return;
    engine::Node* card = slot(i);
    // Counted before the card is checked, so a missing card is passed over and the loops in
    // InitSkill still reach six.
    ++shown_;
    GetSkill(i + 1);
    if (!card) {
        engine::log::error("UI error :the chest panel has no card for slot {}", i + 1);
        return;
    }
    engine::Node& burst = engine::world().instantiate(burstTemplate, detail.skillRewardPanel_Node.get());
    burst.setPosition(chestMouth);
    card->setPosition(chestMouth);
    card->setScale(1);
    card->setActive(true);
    ui::showAwardPicture(card->find("icon"), skillid, "chest");
    setText(card->find("number"), "x" + std::to_string(number22));
    if (engine::Node* name = card->find("nametitle"))
        foundation::SetLanguageText(*name, i == 0 ? std::string("Coins_Name") : nameKey(skillid));
    const engine::Ref<baoxiangPanel> self(*this);
    const int index = i + 1;
    // The slot number is copied into the callback because shown_ may have moved on to later cards
    // by the time this one lands.
    engine::tween(*card).move(pos[i], flightSeconds).ease(engine::Ease::inOutBack).onComplete([self, index] {
        if (self) self->moveend(index);
    });
    ui::playUiSound(openSound);
    if (hud::GameUI* level = hud::GameUI::action.get()) level->ResGB();
}

void baoxiangPanel::GetSkill(int index) {
    if (!dealt_ || index < 1 || index > ChestTable::slots) return;
    skillid = (*dealt_)[index - 1].item;
    number22 = (*dealt_)[index - 1].count;
}

void baoxiangPanel::moveend(int index) {
    // The rings are numbered from 0 and the slots from 1: slot 1 lights "bloom0" at pos[0].
    engine::Node* ring = detail.skillRewardPanel_Node->find("bloom" + std::to_string(index - 1));
    if (!ring || index < 1 || index > ChestTable::slots) return;
    ring->setPosition(pos[index - 1]);
    ring->setActive(true);
}

void baoxiangPanel::refreshOthers() {
    // The panel can be open over different screens, so each one is refreshed only if it is there.
    if (map::MapBtnscriptFun* button = map::MapBtnscriptFun::baoxiangBtn.get()) button->ClearBaoxiang();
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
    if (hud::GameUI* level = hud::GameUI::action.get()) level->ResBaoxiang();
}

void baoxiangPanel::Oncontinue() {
    Reward();
}

void baoxiangPanel::Onclaim() {
    Reward();
}

void baoxiangPanel::Reward() {
    // Both buttons end up here; once the panel is leaving, a further press does nothing.
    if (leaving()) return;
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace rewards
