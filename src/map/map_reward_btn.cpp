/*
 * Shows a level's booster bubble, or hides it, from saved progress. start passes the level from
 * the data to LoadRewardIcon, which looks the booster up with tipOf, tests it with shows and then
 * draws it with showLook. A press stores the shown item in DataManager and asks the map screen for
 * its tip.
 */
#include "map/map_reward_btn.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/saved_keys.h"
#include "map/level_scene_ui.h"
#include "ui/base_ui_animation.h"

#include <string>

namespace map {
namespace {

using foundation::DataManager;

// Only the five boosters used on the board have tips; the pre-level ones do not.
constexpr int inLevelBoosters = 5;

constexpr const char* iconPath = "Bubble/Icon";
constexpr const char* lockPath = "Bubble/Lock";
constexpr const char* alertPath = "Bubble/Alert";

int highestPassed() {
    return DataManager::Instance().GetDBKey(foundation::keys::highestLevelPassed, 0);
}

// Only a saved 1 counts as locked; with nothing saved the booster counts as open and its tip stays
// hidden.
bool boosterLocked(int lockNumber) {
    return DataManager::Instance().GetDBKey(foundation::keys::composed(foundation::keys::boosterLock, lockNumber), 0) ==
           1;
}

void showChild(engine::Node& root, const char* path, bool shown) {
    if (engine::Node* found = root.find(path)) found->setActive(shown);
}

}  // namespace

std::optional<MapRewardBtnScript::Tip> MapRewardBtnScript::tipOf(int level) {
    // Reads the first five entries of the booster table, so the boosters used on the board must
    // stay at its front.
    for (int i = 0; i < inLevelBoosters; ++i) {
        const foundation::Booster& booster = foundation::boosters[std::size_t(i)];
        if (booster.unlockLevel == level) return Tip{booster.lockNumber, booster.timedListId};
    }
    return std::nullopt;
}

bool MapRewardBtnScript::shows(int level, int highestPassed, bool boosterLocked) {
    return tipOf(level) && level > highestPassed && boosterLocked;
}

void MapRewardBtnScript::configure(const engine::Fields& fields) {
    level = fields.integer("level", level);
}

void MapRewardBtnScript::awake() {
    thisobj = engine::Ref<engine::Node>(node());
    // The handler holds a reference and tests it, so a press after the tip is gone does nothing.
    if (engine::Button* button = get<engine::Button>())
        button->onClick([self = engine::Ref<MapRewardBtnScript>(*this)] {
            if (self) self->ClickReward();
        });
}

void MapRewardBtnScript::start() {
    LoadRewardIcon(level);
}

void MapRewardBtnScript::LoadRewardIcon(int Lv) {
    const std::optional<Tip> tip = tipOf(Lv);
    const int passed = highestPassed();
    // The empty case is tested first, because the lock number is read through the tip.
    if (!tip || !shows(Lv, passed, boosterLocked(tip->lockNumber))) {
        node().setActive(false);
        return;
    }
    // Holds the reward item number, not the level; the picture's name and the press both use it.
    iLv = tip->item;
    showLook(Lv, passed);
    node().setActive(true);
}

void MapRewardBtnScript::showLook(int Lv, int passed) {
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(iLv);
    if (engine::Node* icon = node().find(iconPath)) {
        if (engine::world().resources().findPicture(picture))
            icon->require<engine::Image>().setPicture(picture);
        else
            engine::log::error("The booster tip has no picture {}", picture);
    }
    // With 4 levels passed, a tip at level 5 gets the alert and one at level 9 the padlock.
    const bool next = Lv == passed + 1;
    showChild(node(), alertPath, next);
    showChild(node(), lockPath, !next);
}

void MapRewardBtnScript::ClickReward() {
    if (!DataManager::bClick) return;  // another press is still bouncing
    // Stored before the screen is called, since its tip is for this item.
    DataManager::iClickRewardBtnLVID = iLv;
    if (LevelSceneUI* screen = LevelSceneUI::action.get()) screen->ShowMapRewardTip1();
    engine::Node* bubble = node().child("Bubble");
    ui::BaseUIAnimation::instance().ClickButton(bubble ? *bubble : node());
}

void MapRewardBtnScript::HideRewardIcon() {
    if (engine::Node* bubble = node().child("Bubble"))
        if (engine::Image* image = bubble->get<engine::Image>()) image->setEnabled(false);
    DesMe();
}

void MapRewardBtnScript::DesMe() {
    node().setActive(false);
    node().destroy();
}

}  // namespace map
