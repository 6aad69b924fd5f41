/*
 * Looks up the overlay's widgets once in awake, then shows, fades or rewrites them on request. The
 * start publishes the object in `action`, hides the mask and the win row, and sets the chest bar
 * from the saved values. ResBaoxiang sets that bar at once, while lineAdd1 only moves the goal in
 * nextamount and leaves a routine to grow the bar; both end in showChest. The panda's aiming goes
 * through GamePanelUI for the mask, and this class keeps the icon that it creates on the panda
 * meter.
 */
#include "hud/game_ui.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "hud/game_panel_ui.h"
#include "hud/panda_skill.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>

namespace hud {
namespace {

using foundation::DataManager;

// The praise words in their order, with the clip that shows each, the particles that go with it and how long
// those stay.
struct Praise {
    std::string_view key;
    const char* clip;
    const char* particles;  // a template, or none
    float particlesFor;
};
// A row without particles ends ShowEffectText after the clip, so its duration is not used.
constexpr std::array<Praise, 6> praises{{
    {"good", "show1", nullptr, 0},
    {"great", "show1", "Level/PraiseGreat", 2},
    {"nice", "show1", "Level/PraiseGreat", 3},
    {"perfect", "show2", "Level/PraiseAmazing", 2},
    {"amazing", "show2", "Level/PraiseAmazing", 2},
    {"wonderful", "show2", "Level/PraiseWonderful", 3},
}};

constexpr float maskIn = 0.2f, maskOut = 0.15f;
const engine::Vec2 pandaIconAt{52, 60};

}  // namespace

// A count of zero or below stands for the first chest. The result is never zero, so the callers
// can divide by it.
int GameUI::chestTarget(int chestsOpened) {
    return chestsOpened <= 0 ? 5 : chestsOpened == 1 ? 10 : 15;
}

int GameUI::praiseIndex(std::string_view key) {
    for (std::size_t i = 0; i < praises.size(); ++i)
        if (praises[i].key == key) return int(i);
    return -1;
}

void GameUI::awake() {
    SkillMaskBg = node().child("SkillMaskBg");
    textAnim_ = node().find("Panel/Text_anim");
    if (textAnim_)
        if (engine::Node* word = textAnim_->child("Word")) word_ = word->get<engine::Text>();
    WinTopObj = node().child("WinTopObj");
    if (engine::Node* gold = node().find("WinTopObj/Gold/Count")) WinTopGoldText = gold->get<engine::Text>();
    if (engine::Node* count = node().find("WinTopObj/Chest/Count")) BaoxiangText = count->get<engine::Text>();
    if (engine::Node* fill = node().find("WinTopObj/Chest/Bar/Fill")) BaoxiangLine = fill->get<engine::Image>();
    BaoxiangOpenObj = node().find("WinTopObj/Chest/Open");
    // A missing part is only logged. The methods test their own pointers, so an incomplete
    // template loses that part of the display and the rest goes on.
    if (!SkillMaskBg || !word_ || !WinTopObj || !WinTopGoldText || !BaoxiangText || !BaoxiangLine)
        engine::log::error("the level overlay {} lacks one of its parts", node().path());
}

void GameUI::start() {
    action = engine::Ref<GameUI>(*this);
    if (SkillMaskBg) SkillMaskBg->setActive(false);
    if (WinTopObj) WinTopObj->setActive(false);
    if (engine::Node* title = node().find("WinTopObj/Title")) foundation::SetLanguageText(*title, "WINPANEL_youwin");
    if (engine::Node* chest = node().find("WinTopObj/Chest/Label"))
        foundation::SetLanguageText(*chest, "Levelrewardremark3");
    ResBaoxiang();
}

void GameUI::onDestroy() {
    // Clears the reference only when it still points here, so an overlay that has published itself
    // since then stays reachable.
    if (action.get() == this) action = nullptr;
}

void GameUI::OpenSkill() {
    if (!SkillMaskBg) return;
    SkillMaskBg->setActive(true);
    SkillMaskBg->setAlpha(0);
    engine::tween(*SkillMaskBg).fade(1, maskIn);
}

void GameUI::CloseSkill(bool bAnimation) {
    if (!SkillMaskBg || !SkillMaskBg->activeSelf()) return;
    if (!bAnimation) {
        SkillMaskBg->setActive(false);
        return;
    }
    // The mask must stay active during the fade and is switched off at its end; the Ref covers a
    // mask that is destroyed before that.
    engine::tween(*SkillMaskBg).fade(0, maskOut).onComplete([mask = engine::Ref<engine::Node>(*SkillMaskBg)] {
        if (mask) mask->setActive(false);
    });
}

void GameUI::ShowEffectText(std::string_view key) {
    const int index = praiseIndex(key);
    if (index < 0 || !textAnim_ || !word_) return;
    const Praise& praise = praises[std::size_t(index)];
    // Without a translation for "PRAISE_" plus the key, the bare key is shown.
    word_->setText(foundation::localizedText("PRAISE_" + std::string(key)).value_or(std::string(key)));
    if (auto* animator = textAnim_->get<engine::Animator>()) animator->play(praise.clip);
    if (!praise.particles) return;
    engine::Node& burst = engine::world().instantiate(praise.particles, textAnim_);
    engine::tween(burst).wait(praise.particlesFor).onComplete([made = engine::Ref<engine::Node>(burst)] {
        if (made) made->destroy();
    });
}

// The chest row keeps what it showed at the level's start, so that the win screen's growth starts from there.
void GameUI::ShowWinTopGoldAndBox() {
    if (WinTopObj) WinTopObj->setActive(true);
    ResGB();
}

void GameUI::ResGB() {
    if (WinTopGoldText)
        WinTopGoldText->setText(std::to_string(DataManager::Instance().GetDBKey(foundation::keys::gold, 0)));
}

void GameUI::showChest(float fill) {
    const DataManager& data = DataManager::Instance();
    const int passed = data.GetDBKey(foundation::keys::chestProgress, 0);
    const int target = chestTarget(data.GetDBKey("DB_baoxiangCount", 0));
    if (BaoxiangText) BaoxiangText->setText(std::to_string(passed) + "/" + std::to_string(target));
    if (BaoxiangLine) BaoxiangLine->setFill(std::clamp(fill, 0.0f, 1.0f));
    // The open mark depends on the saved counts, not on the fill passed in: 5 of 5 shows it, 4 of
    // 5 does not.
    if (BaoxiangOpenObj) BaoxiangOpenObj->setActive(passed >= target);
}

void GameUI::ResBaoxiang() {
    const DataManager& data = DataManager::Instance();
    const int passed = data.GetDBKey(foundation::keys::chestProgress, 0);
    const float target = float(chestTarget(data.GetDBKey("DB_baoxiangCount", 0)));
    // May exceed 1: 7 levels against a target of 5 give 1.4. The text then reads 7/5, and
    // showChest clamps the bar to full.
    nextamount = float(passed) / target;
    showChest(float(passed) / target);
}

// The win has been recorded by now: a level passed for the first time already counts towards the chest, so the
// fill grows to what is saved and never past it.
void GameUI::lineAdd1() {
    const DataManager& data = DataManager::Instance();
    const int passed = data.GetDBKey(foundation::keys::chestProgress, 0);
    nextamount = float(passed) / float(chestTarget(data.GetDBKey("DB_baoxiangCount", 0)));
    startRoutine(growChest());
}

engine::Routine GameUI::growChest() {
    co_await engine::seconds(chestFillWait);
    // Growing from 2/5 to 3/5 takes seven steps of 0.03, about 0.35 seconds after the first wait.
    // The test against 1 is needed because the fill is capped there: with a goal of 1.4 the first
    // comparison alone would never end the loop.
    while (BaoxiangLine && BaoxiangLine->fill() < nextamount && BaoxiangLine->fill() < 1) {
        BaoxiangLine->setFill(std::min(BaoxiangLine->fill() + chestFillStep, 1.0f));
        co_await engine::seconds(chestFillTick);
    }
    showChest(BaoxiangLine ? BaoxiangLine->fill() : 0);
}

void GameUI::ClickOpenBaoxiang() {
    if (DataManager::iSelectNowLv > chestLevelsOpen && clickBaoxiang) return;
    ui::UI& panels = ui::UI::Instance();
    if (panels.panelPath(ui::UIPanelType::baoxiangPanel).empty()) {
        engine::log::info("the chest button was pressed on level {}; no chest panel is shipped",
                          DataManager::iSelectNowLv);
        return;
    }
    panels.OpenPanel(ui::UIPanelType::baoxiangPanel);
}

void GameUI::OpenBgFrozen() {
    // The mask is asked for before the icon is considered, so it opens even when the icon exists
    // already or the panda meter is absent.
    if (GamePanelUI* screen = GamePanelUI::action.get()) screen->OpenSkill(true);
    if (pandaIcon_) return;
    PandaSkill* panda = PandaSkill::action.get();
    if (!panda || !panda->PandaPat) return;
    pandaIcon_ =
        engine::Ref<engine::Node>(engine::world().instantiate(PandaSkill::pandaiicon_fx_anim, panda->PandaPat));
    pandaIcon_->setPosition(pandaIconAt);
}

void GameUI::CloseBgFrozen(bool /*byGuide*/) {
    // Dropping the reference lets the next OpenBgFrozen create a new icon, since that method
    // returns early while one is held.
    if (pandaIcon_) pandaIcon_->destroy();
    pandaIcon_ = nullptr;
    if (GamePanelUI* screen = GamePanelUI::action.get()) screen->CloseSkill(true, true);
}

}  // namespace hud
