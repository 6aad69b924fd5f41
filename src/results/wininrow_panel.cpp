/*
 * Runs the win-streak page in one of two modes, picked in InitUI from a flag in DataManager.
 * Without rewards the line goes straight to the streak's fill and the OK button closes the page.
 * With rewards a routine grows the line, sets the booster flags and only then lets a press close
 * the page. Both ways out share one guarded close, and leaving starts the stars of the current
 * level.
 */
#include "results/wininrow_panel.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "session/pass_level.h"
#include "ui/ui.h"

#include <algorithm>

namespace results {
namespace {

using foundation::DataManager;

constexpr int mostStreak = 4;

}  // namespace

// The flags add up: a streak of 2 sets the first two and leaves the third as it was. Nothing is
// cleared here.
void WininrowPanel::setRewards(int streak) {
    if (streak >= 1) DataManager::blianxujiangliCaiqiu = true;
    if (streak >= 2) DataManager::blianxujianglizadan = true;
    if (streak >= 3) DataManager::blianxujianglihengxiang = true;
}

void WininrowPanel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.Title_Text->node(), "Continuetitle");
    foundation::SetLanguageText(detail.oneremark_Text->node(), "Continueremark1");
    foundation::SetLanguageText(detail.tworemark_Text->node(), "Continueremark2");
    foundation::SetLanguageText(detail.Caption1_Text->node(), "Continueremark3");
    foundation::SetLanguageText(detail.Caption2_Text->node(), "Continueremark4");
    foundation::SetLanguageText(detail.Caption3_Text->node(), "Continueremark5");
    foundation::SetLanguageText(detail.OKText_Text->node(), "Notice_OkText");
    foundation::SetLanguageText(detail.Continue_Text->node(), "Win_TapToGoOn");

    breward = DataManager::WininrowPanelOpenReward;
    detail.one_Node->setActive(!breward);
    detail.two_Node->setActive(breward);
    // The reward page closes by a press once its line has grown, never before.
    detail.S_CloseButton_Button->node().setActive(!breward);
    // The clamp keeps the streak a valid index into the five fills, so a saved 7 counts as 4.
    const int streak = std::clamp(DataManager::Instance().GetDBKey(foundation::keys::winStreak, 0), 0, mostStreak);
    engine::log::info("the win-streak panel opens at a streak of {}{}", streak, breward ? ", with its rewards" : "");
    detail.lineimg_Image->setFill(0);
    detail.Continue_Text->node().setActive(false);
    if (!breward) {
        detail.lineimg_Image->setFill(fills[std::size_t(streak)]);
        return;
    }
    if (engine::Node* marks = detail.NextrewardObj_Node.get(); marks && streak >= 1) {
        // Three marks serve four streaks: 1 lights child 0, while 3 and 4 both light child 2.
        const std::size_t mark = std::size_t(std::min(streak, 3) - 1);
        if (mark < marks->childCount()) marks->childAt(mark).setActive(true);
    }
    startRoutine(growLine(streak));
}

engine::Routine WininrowPanel::growLine(int streak) {
    // At 4 the line was already full after the last win, so it waits a second instead of growing.
    if (streak >= mostStreak) {
        detail.lineimg_Image->setFill(1);
        co_await engine::seconds(fullStreakWait);
        showStep(3);
        isRewardOK = true;
        setRewards(streak);
    } else {
        if (streak >= 1) {
            setRewards(streak);
            detail.lineimg_Image->setFill(fills[std::size_t(streak - 1)]);
        }
        const float target = fills[std::size_t(streak)];
        // A streak of 2 starts at 0.41 and aims for 0.7: ten steps of 0.03 end at 0.71 after about
        // a second. The small tolerance stops float rounding from adding one more step.
        while (detail.lineimg_Image->fill() < target - 1e-4f && detail.lineimg_Image->fill() < 1) {
            co_await engine::seconds(fillSpacing);
            detail.lineimg_Image->setFill(std::min(detail.lineimg_Image->fill() + fillStep, 1.0f));
        }
        isRewardOK = true;
        showStep(streak);
    }
    detail.S_Anywhere_Button->node().setActive(true);
    detail.Continue_Text->node().setActive(true);
}

void WininrowPanel::showStep(int index) {
    engine::Node* steps = detail.fx_Node.get();
    if (steps && index >= 0 && std::size_t(index) < steps->childCount())
        steps->childAt(std::size_t(index)).setActive(true);
}

void WininrowPanel::OnOKButton() {
    close();
}

// Before the line has grown a press does nothing; after it, the first press closes.
void WininrowPanel::OnS_Anywhere() {
    if (!breward || !isRewardOK) return;
    close();
}

// Both buttons may be pressed before the panel is gone; the flag lets just the first press close
// it.
void WininrowPanel::close() {
    if (bcloseState) return;
    bcloseState = true;
    ui::UI::Instance().ClosePanel(*this, true, false);
}

void WininrowPanel::OnExit() {
    if (session::PassLevel* level = session::PassLevel::action.get()) level->PlayStarAni();
}

}  // namespace results
