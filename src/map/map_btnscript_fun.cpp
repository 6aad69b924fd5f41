/*
 * Runs the map's side buttons, one class for four kinds. The kind read in configure selects the
 * panel, and start either removes the button or fills in its count and animation from saved data
 * and wires the press. The piggy bank and the chest also register themselves in shared references,
 * through which other code can reset their display. Those references are cleared when the button
 * is destroyed.
 */
#include "map/map_btnscript_fun.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_panel_type.h"

#include <fmt/format.h>

#include <algorithm>

namespace map {
namespace {

using foundation::DataManager;
namespace keys = foundation::keys;

constexpr const char* piggyOpenKey = "DB_FeizhuOpenFlag";
constexpr const char* piggyGoldKey = "DB_FeizhuGB";
constexpr const char* chestsOpenedKey = "DB_baoxiangCount";

}  // namespace

// The progress needed rises with the chests already opened: 5 for the first, 10 for the second and
// 15 for every later one.
int MapBtnscriptFun::chestTarget(int chestsOpened) {
    return chestsOpened <= 0 ? 5 : chestsOpened == 1 ? 10 : 15;
}

// A missing field keeps the member's present value. The range check matters because panelOfKind
// treats any kind it does not name as the win streak.
void MapBtnscriptFun::configure(const engine::Fields& fields) {
    EnumUITypeType = fields.integer("EnumUITypeType", EnumUITypeType);
    if (EnumUITypeType < piggyBank || EnumUITypeType > winStreak)
        fields.fail("a map side button is of kind 1 (piggy bank) to 4 (win streak)");
}

// Conditions that remove the button come before the click handler is attached, and each returns
// right after destroying the node.
void MapBtnscriptFun::start() {
    DataManager& data = DataManager::Instance();
    // A button whose panel this build lacks would do nothing when pressed: it is not shown at all.
    if (ui::UI::Instance().panelPath(panelOfKind()).empty()) {
        engine::log::info("the map's side button {} is hidden: no panel {}", node().path(),
                          ui::panelTypeName(panelOfKind()));
        node().destroy();
        return;
    }
    switch (EnumUITypeType) {
        case winStreak:
            if (data.GetDBKey(keys::highestLevelPassed, 0) < winStreakFromLevel) {
                node().destroy();
                return;
            }
            break;
        case piggyBank: {
            // The piggy bank stays off the map until its saved flag is set.
            if (data.GetDBKey(piggyOpenKey, 0) == 0) {
                node().destroy();
                return;
            }
            FeizhuBtn = engine::Ref<MapBtnscriptFun>(*this);
            const int gold = data.GetDBKey(piggyGoldKey, 0);
            loop(gold >= piggyBankFull ? "full" : "no_full", false);
            setCount(fmt::format("{}/{}", gold, piggyBankFull));
            break;
        }
        case chest:
            ResLang();
            baoxiangBtn = engine::Ref<MapBtnscriptFun>(*this);
            showChest();
            break;
        // The gift-code button has no condition and no counter, so it needs only the click handler
        // below.
        default: break;
    }
    if (auto* button = get<engine::Button>())
        button->onClick([this] {
            // A global switch: while it is off, presses give neither the animation nor the panel.
            if (!DataManager::bClick) return;
            ui::BaseUIAnimation::instance().ClickButton(node());
            Click();
        });
}

// A reference is cleared only if it points to this button, so destroying another kind, or an older
// button, leaves it intact.
void MapBtnscriptFun::onDestroy() {
    if (FeizhuBtn.get() == this) FeizhuBtn = {};
    if (baoxiangBtn.get() == this) baoxiangBtn = {};
}

ui::UIPanelType MapBtnscriptFun::panelOfKind() const {
    switch (EnumUITypeType) {
        case piggyBank: return ui::UIPanelType::feizhuPanel;
        case chest: return ui::UIPanelType::baoxiangPanel;
        case giftCode: return ui::UIPanelType::CdKey;
        default: return ui::UIPanelType::WininrowPanel;
    }
}

void MapBtnscriptFun::Click() {
    const ui::UIPanelType panel = panelOfKind();
    // Reset before the panel opens, so that the panel finds the flag already cleared.
    if (EnumUITypeType == winStreak) DataManager::WininrowPanelOpenReward = false;
    if (ui::UI::Instance().panelPath(panel).empty()) {
        engine::log::error("the map's side button {} has no panel {} to open", node().path(), ui::panelTypeName(panel));
        return;
    }
    ui::UI::Instance().OpenPanel(panel);
}

// Resets only the display: the text is set to zero without reading the saved gold, which this
// method does not change either. The calm loop is queued, so the clip now playing is not cut
// short.
void MapBtnscriptFun::ClearFeizhuBi() {
    setCount(fmt::format("0/{}", piggyBankFull));
    loop("no_full", true);
}

// The count and target are read again from saved data, so the caller must have stored the new
// values first.
void MapBtnscriptFun::ClearBaoxiang() {
    loop("stand", true);
    showChest();
}

void MapBtnscriptFun::ResLang() {
    if (engine::Node* text = node().child("OpenText")) foundation::SetLanguageText(*text, "Levelrewardremark3");
}

// With one chest opened the target is 10. Progress 7 shows "7/10", the "stand" clip and a bar at
// 0.7; progress 12 shows "12/10", the "open" clip, the ready mark and a full bar.
void MapBtnscriptFun::showChest() {
    DataManager& data = DataManager::Instance();
    const int target = chestTarget(data.GetDBKey(chestsOpenedKey, 0));
    const int progress = data.GetDBKey(keys::chestProgress, 0);
    setCount(fmt::format("{}/{}", progress, target));
    loop(progress < target ? "stand" : "open", false);
    if (engine::Node* ready = node().child("BaoxiangOpenObj")) ready->setActive(progress >= target);
    // The target is at least 5, so the division is always defined; the clamp holds the bar at full
    // when progress runs past it.
    if (engine::Node* line = node().child("imgLine"))
        if (auto* image = line->get<engine::Image>()) image->setFill(std::clamp(float(progress) / target, 0.f, 1.f));
}

// Does nothing if the picture node, its animator or the clip is missing, so a button without
// animations still works. `queued` chooses between following the current clip and replacing it.
void MapBtnscriptFun::loop(std::string_view clip, bool queued) {
    engine::Node* shown = node().child("Btn_Obj");
    auto* animator = shown ? shown->get<engine::Animator>() : nullptr;
    if (!animator || !animator->hasClip(clip)) return;
    if (queued)
        animator->queue(clip, 0, true);
    else
        animator->play(clip, 0, true);
}

void MapBtnscriptFun::setCount(const std::string& text) {
    if (engine::Node* count = node().child("feizhubiText"))
        if (auto* shown = count->get<engine::Text>()) shown->setText(text);
}

}  // namespace map
