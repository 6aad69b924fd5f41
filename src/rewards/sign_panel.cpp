/*
 * Shows the sign-in ladder as seven cards and lets one button take the day's reward. `InitUI`
 * opens the ladder and draws the cards from it. A press goes through `ClickSign`, where the ladder
 * decides whether the day counts, then `RewardID` pays and `closeLater` shuts the panel. The cards
 * are found by node name, and a missing one is skipped. One tween, `glow_`, serves whichever card
 * is lit.
 */
#include "rewards/sign_panel.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "map/level_scene_ui.h"
#include "map/map_controller.h"
#include "ui/award_picture.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <string>
#include <vector>

namespace rewards {

using foundation::DataManager;

namespace {

constexpr const char* takeSound = "ui_reward_7days";
constexpr int bigDayShown = 3;  // the rewards that day 7's card shows
constexpr float glowScale = 1.04f;
constexpr float glowSeconds = 0.6f;
constexpr engine::Vec2 tickPunch{0.2f, 0.2f};
constexpr float tickPunchSeconds = 1;
constexpr int tickPunchVibrato = 5;
constexpr float tickPunchElasticity = 0.7f;

void setText(engine::Node* node, const std::string& text) {
    if (node)
        if (auto* shown = node->get<engine::Text>()) shown->setText(text);
}

}  // namespace

// Cards are the nodes "btn1" to "btn7" below the days node. The result is null when the template
// lacks one, so callers test it.
engine::Node* SignPanel::card(int day) const {
    return detail.Days_Node->find("btn" + std::to_string(day));
}

void SignPanel::InitUI() {
    panel = *this;
    // The ladder has to be open before `InitDay`, which reads the shown count and today's state
    // from it.
    ladder_ = SignLadder::open();
    InitDay();
    InitLanguageFont();
}

// The glow loops forever, so it is stopped here before its node goes. `panel` is cleared only if
// it still points to this panel; a newer one that has replaced it stays published.
void SignPanel::onDestroy() {
    glow_.kill();
    if (panel.get() == this) panel = {};
    SignPanelBase::onDestroy();
}

void SignPanel::InitDay() {
    for (int day = 1; day <= SignLadder::days; ++day) {
        engine::Node* shown = card(day);
        if (!shown) {
            engine::log::error("UI error :the sign-in panel has no card for day {}", day);
            continue;
        }
        const std::vector<SignLadder::Reward> rewards = SignLadder::rewardsOf(day);
        if (day < SignLadder::days) {
            if (!rewards.empty()) {
                setText(shown->find("num"), "x" + std::to_string(rewards[0].count));
                ui::showAwardPicture(shown->find("Image"), rewards[0].item, "sign-in");
            }
        } else {
            // The slots are "Image1" to "Image3" with "num1" to "num3". A slot beyond the rewards
            // that could be read is hidden, so two rewards leave the third slot dark.
            for (int i = 0; i < bigDayShown; ++i) {
                const std::string n = std::to_string(i + 1);
                const bool has = std::size_t(i) < rewards.size();
                if (engine::Node* slot = shown->find("Image" + n)) slot->setActive(has);
                if (engine::Node* count = shown->find("num" + n)) count->setActive(has);
                if (!has) continue;
                setText(shown->find("num" + n), "x" + std::to_string(rewards[i].count));
                ui::showAwardPicture(shown->find("Image" + n), rewards[i].item, "sign-in");
            }
        }
        // Day 7 is marked only on the day it was taken; afterwards the ladder stands at 0 again.
        const bool taken = day <= ladder_.shownCount() || (day == SignLadder::days && ladder_.takenToday() &&
                                                           ladder_.shownCount() == SignLadder::days - 1);
        // `markTaken` switches the mark on whatever the day, so the line after it must follow to
        // set the real state. With two days shown as taken, card 3 is switched on here and off
        // again there.
        markTaken(day, false);
        if (engine::Node* mark = shown->find("ok")) mark->setActive(taken);
        light(day, false);
    }
    // Done after the loop, since the loop puts out the light of each card and would undo it.
    if (ladder_.takenToday())
        detail.Continue_Button_Button->node().setActive(false);
    else
        light(ladder_.nextDay(), true);
}

void SignPanel::InitLanguageFont() {
    foundation::SetLanguageText(detail.Title_Text->node(), "Sign");
    foundation::SetLanguageText(detail.ContinueText_Text->node(), "Sign_In");
    for (int day = 1; day <= SignLadder::days; ++day)
        if (engine::Node* shown = card(day))
            if (engine::Node* label = shown->find("label"))
                foundation::SetLanguageText(*label, "Sign_Day" + std::to_string(day));
}

// Switching off only hides the light and leaves `glow_` running; `ClickSign` therefore kills the
// tween itself. Switching on replaces the tween, so one card pulses at a time, 0.6 seconds up to
// 1.04 and 0.6 back.
void SignPanel::light(int day, bool on) {
    engine::Node* shown = card(day);
    engine::Node* glow = shown ? shown->find("light") : nullptr;
    if (!glow) return;
    glow->setActive(on);
    if (!on) return;
    glow_.kill();
    glow->setScale(1);
    glow_ = engine::tween(*glow)
                .scale(glowScale, glowSeconds)
                .then()
                .scale(1, glowSeconds)
                .loop(engine::Tween::forever, engine::Loop::rerun);
}

void SignPanel::markTaken(int day, bool animate) {
    engine::Node* shown = card(day);
    engine::Node* mark = shown ? shown->find("ok") : nullptr;
    if (!mark) return;
    mark->setActive(true);
    engine::Node* tick = mark->find("tick");
    if (!tick || !animate) return;
    // Back to full size first, so that the punch starts from 1 whatever scale the tick was left
    // at.
    tick->setScale(1);
    engine::tween(*tick).punchScale(tickPunch, tickPunchSeconds, tickPunchVibrato, tickPunchElasticity);
}

void SignPanel::OnContinue_Button() {
    afterPress(detail.Continue_Button_Button->node(), [self = engine::Ref<SignPanel>(*this)] {
        if (!self) return;
        // The button does not work out which day is due: it offers all seven and the ladder
        // accepts at most one. With two days shown, days 1 and 2 are refused, 3 is taken, and 4 to
        // 7 are refused because today is now taken.
        for (int day = 1; day <= SignLadder::days; ++day) self->ClickSign(day);
        self->startRoutine(closeLater(self));
    });
}

// The reference is passed by value so that the coroutine keeps its own copy across the wait. The
// panel may be gone or closing by then, and in that case `bOpenSign` is left alone.
engine::Routine SignPanel::closeLater(engine::Ref<SignPanel> self) {
    co_await engine::seconds(closeAfterTakeSeconds);
    if (!self || self->leaving()) co_return;
    DataManager::Instance().bOpenSign = true;
    ui::UI::Instance().ClosePanel(*self);
}

// `take` saves the day before anything is paid, so a repeated call stops at the first line and
// cannot pay twice.
void SignPanel::ClickSign(int iDay) {
    if (!ladder_.take(iDay)) return;
    ui::playUiSound(takeSound);
    markTaken(iDay, true);
    glow_.kill();
    light(iDay, false);
    detail.Continue_Button_Button->node().setActive(false);
    RewardID(iDay);
}

// Does not ask the ladder whether the day is due; `ClickSign` calls it after a successful `take`.
// The paid marker is set once the rewards have been sent.
void SignPanel::RewardID(int iDay) {
    std::vector<int> items, counts;
    for (const SignLadder::Reward& reward : SignLadder::rewardsOf(iDay)) {
        map::MapController::SendReward(reward.item, reward.count);
        items.push_back(reward.item);
        counts.push_back(reward.count);
    }
    ladder_.markPaid();
    ui::BaseUIAnimation::instance().ShowProp(items, counts, &node());
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->signedIn();
}

}  // namespace rewards
