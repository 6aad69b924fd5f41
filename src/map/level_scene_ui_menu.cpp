// The side menu and the overlay's buttons: which show, and what a press does.
#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "shop/buy_lives_panel.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_panel_type.h"
#include "ui/ui_sound.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

namespace map {
namespace {

using foundation::DataManager;

constexpr const char* menuStampKey = "DB_OpenBtn1";
// Both the toggle's visibility and the menu's movement walk this list, so a new entry has to be
// added here too.
constexpr const char* menuEntries[] = {"Setting_Btn_01", "Setting_Btn_02", "Setting_Btn_03", "Setting_Btn_04",
                                       "Setting_Btn_05"};

// A type name that does not parse and a panel with an empty path both count as missing, so
// wirePanelButton hides the button for either.
bool panelShipped(std::string_view type) {
    const auto parsed = ui::parsePanelType(type);
    return parsed && !ui::UI::Instance().panelPath(*parsed).empty();
}

}  // namespace

void LevelSceneUI::wirePanelButton(std::string_view name, std::string_view panelType, bool closeMenuFirst) {
    engine::Node* found = widget(name);
    if (!found) return;
    auto* button = found->get<engine::Button>();
    const bool shipped = panelShipped(panelType);
    found->setActive(shipped && button);
    if (!shipped || !button) return;
    // The type is parsed again without a check because shipped already proved that the name
    // parses. The node is held by reference and tested on the press, since it may be gone by then.
    button->onClick(
        [this, node = engine::Ref<engine::Node>(*found), type = *ui::parsePanelType(panelType), closeMenuFirst] {
            if (!DataManager::bClick || !node) return;
            ui::BaseUIAnimation::instance().ClickButton(*node);
            // The routine outlives this lambda object, so the lambda captures nothing and takes
            // its values as parameters, which the coroutine keeps in its own frame; captures would
            // dangle after the first wait.
            startRoutine([](engine::Ref<LevelSceneUI> self, ui::UIPanelType open, bool closeFirst) -> engine::Routine {
                co_await engine::seconds(DataManager::btnAnimationTime);
                if (!self) co_return;
                // OpenBtn is a toggle, so it is called only while the menu is open; on a closed
                // menu it would open it instead.
                if (closeFirst && bLevelOpenBtn) self->OpenBtn();
                ui::UI::Instance().OpenPanel(open);
            }(engine::Ref<LevelSceneUI>(*this), type, closeMenuFirst));
        });
}

void LevelSceneUI::wireButtons() {
    if (inLevelScene()) return;
    wirePanelButton("addGold", "BuyGold", false);
    wirePanelButton("ShopBtn", "BuyGold", false);
    wireLivesButton();
    wirePanelButton("LotterUIBtn", "Lottery", false);
    wirePanelButton("SignBtn", "Sign", false);
    // The backpack opens as an ordinary panel: as a window it would have no way to close.
    wirePanelButton("BeibaoBtn", "BeiBao", false);
    wirePanelButton("AwardCatalogueBtn", "AwardCatalogue", false);
    // wirePanelButton turns a button on whenever its panel exists, so a challenge button that is
    // already switched off is passed over and stays off.
    if (engine::Node* challenge = widget("ChallengeBtn"); challenge && challenge->activeSelf())
        wirePanelButton("ChallengeBtn", "Challenge", false);
    // The gift-code panel redeems nothing in this edition; only the developer tools reach it, for its console.
    if (devtools::DeveloperTools::shown)
        wirePanelButton("Setting_Btn_01", "CdKey", true);
    else
        show("Setting_Btn_01", false);
    wirePanelButton("Setting_Btn_02", "Message", true);
    // The friends entry opens nothing yet, and the fifth has no use: neither is shown.
    show("Setting_Btn_03", false);
    show("Setting_Btn_05", false);
    wirePanelButton("Setting_Btn_04", "Setting", true);
    if (engine::Node* free = widget("freebtn"))
        if (auto* button = free->get<engine::Button>()) button->onClick([this] { OpenAdFree(); });
    if (engine::Node* pack = widget("GoogleLibaoBtn"))
        if (auto* button = pack->get<engine::Button>()) button->onClick([this] { OpenGoogleLB(); });

    // The toggle only when the menu has an entry to show.
    bool anyEntry = false;
    // Has to follow the wiring above, which settles whether each entry is active.
    for (const char* entry : menuEntries)
        if (engine::Node* found = widget(entry)) anyEntry = anyEntry || found->activeSelf();
    if (toggle_) {
        toggle_->setActive(anyEntry);
        if (auto* button = toggle_->get<engine::Button>()) button->onClick([this] { OpenBtn(); });
    }
    if (backBtn_)
        if (auto* button = backBtn_->get<engine::Button>())
            button->onClick([this] {
                if (!DataManager::bClick) return;
                ui::BaseUIAnimation::instance().ClickButton(*backBtn_);
                SETMAP();
            });
}

void LevelSceneUI::OpenShop() {
    ui::playUiSound("button");
    ClickOpenDaojuUI();
}

void LevelSceneUI::ClickOpenDaojuUI() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
}

void LevelSceneUI::OpenBuyLivesUI() {
    // Both values are set before OpenPanel, so they are in place by the time the panel starts.
    DataManager::Instance().OpenUILive_Money = true;
    shop::BuyLivesPanel::nextLifeSeconds = iRtime;
    ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyLives);
}

// With 4 lives and no unlimited time running this is true; at 5 lives, or while unlimited time is
// left, it is false. The answer changes during play, so LoadLove asks again each time it refreshes
// the lives text.
bool LevelSceneUI::livesShopOffered() const {
    if (inLevelScene() || !panelShipped("BuyLives")) return false;
    auto& user = foundation::UserManager::Instance();
    return user.getLoveInfinite() <= 0 && user.getPower() < refillLivesMax;
}

void LevelSceneUI::wireLivesButton() {
    engine::Node* found = widget("addStar");
    if (!found) return;
    // The press is wired below even when the button starts hidden, because LoadLove later shows it
    // without wiring anything.
    found->setActive(livesShopOffered());
    auto* button = found->get<engine::Button>();
    if (!button) return;
    button->onClick([this, node = engine::Ref<engine::Node>(*found)] {
        if (!DataManager::bClick || !node) return;
        ui::BaseUIAnimation::instance().ClickButton(*node);
        ui::playUiSound("button");
        startRoutine([](engine::Ref<LevelSceneUI> self) -> engine::Routine {
            co_await engine::seconds(DataManager::btnAnimationTime);
            if (self) self->OpenBuyLivesUI();
        }(engine::Ref<LevelSceneUI>(*this)));
    });
}

void LevelSceneUI::OpenGoogleLB() {
    if (panelShipped("BuyCoinCarnal")) ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyCoinCarnal);
}

void LevelSceneUI::OpenBtn() {
    if (!menu_ || !toggle_ || !mask_) return;
    DataManager& data = DataManager::Instance();
    const int stamp = foundation::Util::GetNowTime_FF();
    // The default of -1 means no earlier toggle. With 12000 stored, a press at 12300 is refused
    // and one at 12500 passes; with 59800 stored and 200 now, the stored stamp is ahead and does
    // not block.
    const int stored = data.GetDBKey(menuStampKey, -1);
    // A stamp ahead of now is from another minute or hour: it counts as none.
    if (stored >= 0 && stored <= stamp && stamp - stored < menuGuardMs) return;
    // The time guard can run out before the movement has ended, so this flag is tested as well.
    if (Opening) return;
    Opening = true;
    // Saved only once the toggle goes ahead, so refused presses do not lengthen the wait.
    data.SaveDBKey(menuStampKey, stamp);
    // Entries are collected whether active or hidden; only widgets that are not found are skipped.
    std::vector<engine::Node*> entries;
    for (const char* entry : menuEntries)
        if (engine::Node* found = widget(entry)) entries.push_back(found);
    auto& animation = ui::BaseUIAnimation::instance();
    if (bLevelOpenBtn) {
        animation.LevelHideBtn(*menu_, entries);
        show("SetBtnSprite0", false);
        bLevelOpenBtn = false;
        mask_->setActive(false);
    } else {
        animation.LevelOpenBtn(*menu_, entries);
        show("SetBtnSprite0", true);
        bLevelOpenBtn = true;
        mask_->setActive(true);
        for (engine::Node* group : {left_, right_})
            if (group) group->setOrder(sideGroupsOrder);
    }
}

void LevelSceneUI::ShowMapRewardTip1() {
    if (!tip_) return;
    const int item = DataManager::iClickRewardBtnLVID;
    if (engine::Node* picture = widget("MapRewardTipImg"))
        if (auto* image = picture->get<engine::Image>()) {
            // A picture that fails to load is logged and the tip still appears with its text,
            // instead of the exception leaving this method before the tip is shown.
            try {
                image->setPicture(fmt::format("{}{}", ui::BaseUIAnimation::awardPicturePrefix, item));
            } catch (const std::exception& error) {
                engine::log::error("the booster tip has no picture for item {}: {}", item, error.what());
            }
        }
    if (engine::Node* text = widget("MapRewardTipText"))
        foundation::SetLanguageText(*text, fmt::format("SkillOpenRemark{}", item));
    tip_->setActive(true);
    // A second tip 1.5 s after the first would otherwise vanish after 0.5 s; stopping the old
    // timer gives it the full 2 s.
    if (tipRoutine_) stopRoutine(tipRoutine_);
    tipRoutine_ = startRoutine(hideTipLater());
}

engine::Routine LevelSceneUI::hideTipLater() {
    co_await engine::seconds(tipSeconds);
    if (tip_) tip_->setActive(false);
    // Zero marks that no timer is pending, so the next tip does not try to stop a routine that has
    // finished.
    tipRoutine_ = 0;
}

}  // namespace map
