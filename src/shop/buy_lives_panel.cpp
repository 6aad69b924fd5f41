/*
 * Shows the lives and a running countdown, and sells the refill. InitUI() copies nextLifeSeconds,
 * so the opener has to set it beforehand; countdown() then lowers the copy once a second and
 * redraws through showTime() and showLives(). The refill button goes through afterPress() to
 * refill(), which checks the lives first, then the gold, and only then spends.
 */
#include "shop/buy_lives_panel.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "platform/host_config.h"
#include "shop/shop_requests.h"
#include "ui/ui.h"

#include <string>

namespace shop {
namespace {

using foundation::DataManager;

// Used only for the text of the label; refill() counts against iLoveMaxAll.
constexpr int shownMaximum = 5;
constexpr const char* fullText = "Your strength is full";
constexpr const char* unlimitedText = "Infinite strength";

bool desktopBuild() {
    return DataManager::Instance().platform() == platform::PlatformId::Desktop;
}

}  // namespace

void BuyLivesPanel::toast(const char* text) {
    // Without a game controller the message is dropped, and the caller carries on.
    if (foundation::GameController* controller = foundation::GameController::Instance.get())
        controller->ShowToast(text);
}

void BuyLivesPanel::InitUI() {
    panel = this;
    iRtime = nextLifeSeconds;
    foundation::SetLanguageText(detail.BuyliveTitle_Text->node(), "BuyLives_Title");
    foundation::SetLanguageText(detail.remark_Text->node(), "BuyLives_Title2");
    foundation::SetLanguageText(detail.RefillText_Text->node(), "BuyLives_Refill");
    foundation::SetLanguageText(detail.freeText_Text->node(), "Game_freeText");
    detail.advertisingButton_Button->node().setActive(desktopBuild());
    showLives();
    showTime();
    // With unlimited lives the panel closes at once, and the return keeps the countdown from
    // starting on a closing panel.
    if (foundation::UserManager::Instance().getLoveInfinite() > 0) {
        toast(unlimitedText);
        ui::UI::Instance().ClosePanel(*this);
        return;
    }
    startRoutine(countdown());
}

void BuyLivesPanel::onDestroy() {
    // Clears the pointer only while it still names this panel, so a newer panel that has already
    // published itself stays reachable.
    if (panel.get() == this) panel = nullptr;
}

void BuyLivesPanel::OnResumeBase() {
    BuyLivesPanelBase::OnResumeBase();
    showLives();
}

void BuyLivesPanel::showLives() {
    detail.LivesText_Text->setText(std::to_string(foundation::UserManager::Instance().getPower()) + "/" +
                                   std::to_string(shownMaximum));
}

void BuyLivesPanel::showTime() {
    detail.FullTime_Text->node().setActive(iRtime > 0);
    detail.remark_Text->node().setActive(iRtime > 0);
    // The second argument turns true from one hour up: 3600 passes true, 3599 passes false.
    if (iRtime > 0) detail.FullTime_Text->setText(map::LevelSceneUI::clockText(iRtime, iRtime >= 3600));
}

engine::Routine BuyLivesPanel::countdown() {
    // With 2 seconds left it runs twice; the last showTime() sees 0 and hides both the clock and
    // the remark. A start value of 0 ends the routine at once.
    while (iRtime > 0) {
        co_await engine::seconds(1);
        --iRtime;
        showTime();
        showLives();
    }
}

void BuyLivesPanel::OnRetryt_BUtton() {
    // The callback runs after the press, when the panel may be gone, so it holds a Ref and tests
    // it instead of using a bare this.
    afterPress(detail.Retryt_BUtton_Button->node(), [self = engine::Ref<BuyLivesPanel>(*this)] {
        if (self) self->refill();
    });
}

void BuyLivesPanel::refill() {
    if (buyOk) return;
    foundation::UserManager& user = foundation::UserManager::Instance();
    DataManager& data = DataManager::Instance();
    const int lives = user.getPower();
    if (lives >= data.iLoveMaxAll || user.getLoveInfinite() > 0) {
        toast(fullText);
        ui::UI::Instance().ClosePanel(*this);
        return;
    }
    // With a maximum of 5 and 2 lives left, 3 are missing. The price is the same whether one life
    // or all of them are missing.
    int missing = data.iLoveMaxAll - lives;
    if (missing <= 0) missing = data.iLoveMaxAll;
    // buyOk is still false here, so the player can get gold and press the refill again on the same
    // panel.
    if (user.getGold() < refillPrice) {
        ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
        return;
    }
    // Set before the gold is spent, so a further call on this panel returns at the top and cannot
    // charge twice.
    buyOk = true;
    data.SaveDBKey(refillDayKey + foundation::Util::GetNowTime_Day(), 1);
    user.buyPower(refillPrice, missing);
    engine::log::info("{} lives refilled for {} gold", missing, refillPrice);
    // The level map may not be open; when it is, it is redrawn after buyPower() so that it reads
    // the new lives.
    if (map::LevelSceneUI* map = map::LevelSceneUI::action.get()) map->RefreshUI();
    ui::UI::Instance().ClosePanel(*this);
}

void BuyLivesPanel::OnadvertisingButton() {
    // Only the desktop build pays this video, directly; on phones the button is idle.
    if (!desktopBuild()) return;
    afterPress(detail.advertisingButton_Button->node(), [] { payVideoDirectly(videoTag); });
}

}  // namespace shop
