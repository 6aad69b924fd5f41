/*
 * Shows one daily challenge and carries out its claim and its paid skip. InitObj loads a task into
 * the widgets and into the fields that both buttons read, so it has to run before they can work.
 * Btn1 empties the saved slot, may have it refilled, grants the rewards, and then shows the new
 * task or destroys the row. Btn2 trades gold for another task once a day. The number saved for the
 * slot is the task that the row stands for, and both buttons write it.
 */
#include "rewards/challenge_obj.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/challenge_draw.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/language.h"
#include "foundation/saved_keys.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "map/map_controller.h"
#include "platform/wall_clock.h"
#include "rewards/challenge_panel.h"
#include "ui/base_ui_animation.h"
#include "ui/btn_animation_base.h"
#include "ui/ui.h"

#include <fmt/format.h>

#include <algorithm>

namespace rewards {

using foundation::DataManager;
namespace keys = foundation::keys;

namespace {

constexpr std::string_view skipUsedKey = "DB_ChallengeRes";  // + day: 1 once the day's skip is used
constexpr const char* claimReady = "kit/kit/buttonGreen";
constexpr const char* claimNotYet = "kit/kit/buttonGrey";
constexpr const char* skipUsed = "kit/kit/buttonGrey";
constexpr engine::Color usedOutline{0.45f, 0.45f, 0.5f};
constexpr float usedOutlineWidth = 4;
constexpr const char* leftToRightMark = "\u200E";

void setText(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Node* found = root.find(path))
        if (auto* label = found->get<engine::Text>()) label->setText(text);
}

void setLanguage(engine::Node& root, std::string_view path, std::string_view key) {
    if (engine::Node* found = root.find(path)) foundation::SetLanguageText(*found, key);
}

void show(engine::Node& root, std::string_view path, bool shown) {
    if (engine::Node* found = root.find(path)) found->setActive(shown);
}

// A missing node is passed over silently. A node without an image, or with a picture that is not
// known, is logged and hidden.
void setPicture(engine::Node* node, const std::string& picture) {
    if (!node) return;
    auto* image = node->get<engine::Image>();
    const bool known = image && engine::world().resources().findPicture(picture);
    if (known)
        image->setPicture(picture);
    else
        engine::log::error("daily challenge: no picture {}", picture);
    node->setActive(known);
}

std::string today() {
    return DataManager::Instance().clock().day();
}

// The day is part of the key, so a new day reads 0 without any reset. The slot is not part of it,
// so one skip uses up the day for every row.
bool skipUsedToday() {
    return DataManager::Instance().GetDBKey(keys::composed(skipUsedKey, today()), 0) == 1;
}

std::string slotKey(int slot) {
    return keys::composed(keys::challengeSlot, slot);
}

}  // namespace

void ChallengeObj::start() {
    stimetemp = today();
    if (skipUsedToday()) greySkip();
}

void ChallengeObj::wireButtons() {
    // InitObj runs again after a claim or a skip, and the buttons need their actions just once.
    if (wired_) return;
    wired_ = true;
    const engine::Ref<ChallengeObj> self(*this);
    auto wire = [&](std::string_view path, void (ChallengeObj::*act)()) {
        engine::Node* button = node().find(path);
        if (!button) {
            engine::log::error("UI error :a challenge row has no {}", path);
            return;
        }
        auto* animation = button->get<ui::BtnAnimationBase>();
        if (!animation) animation = &button->add<ui::BtnAnimationBase>();
        animation->SetType(ui::BtnType::STATIC);
        animation->SetAction([self, act] {
            // A claim can destroy the row, so a later press first checks that the row is still
            // there and not on its way out.
            if (ChallengeObj* row = self.get(); row && !row->node().destroying()) (row->*act)();
        });
    };
    wire("N_ClaimButton", &ChallengeObj::Btn1);
    wire("N_SkipButton", &ChallengeObj::Btn2);
}

void ChallengeObj::InitObj(int id, int slot) {
    wireButtons();
    if (stimetemp.empty()) stimetemp = today();
    // Cleared first and set again only once the progress is known, so a load that fails before
    // then leaves nothing to claim.
    brewardok = false;
    iNowID = id;
    index = slot;
    items_.clear();
    counts_.clear();
    const foundation::TableRow& row = DataManager::Instance().dDataChallenge.at(std::to_string(id));
    engine::Node& root = node();
    titleKey_ = row.text("titlekey");
    // At least 1, because the fill below divides by it.
    const int target = std::max(1, row.integer("number"));
    const std::vector<std::string> items = row.parts("reward1"), counts = row.parts("reward2");
    // Items and counts pair up by position. The shorter list and the number of boxes set the
    // limit: three items with two counts give at most two rewards.
    for (std::size_t i = 0; i < std::min(items.size(), counts.size()) && i < std::size_t(rewardBoxes); ++i) {
        try {
            items_.push_back(std::stoi(items[i]));
            counts_.push_back(std::stoi(counts[i]));
        } catch (const std::exception&) {
            engine::log::error("daily challenge {}: a reward \"{}\" x \"{}\" is not a number", id, items[i], counts[i]);
        }
    }

    setText(root, "objTitle", row.text("title"));
    // Follows the table's own title because it writes the language text to the same label.
    InitLanguageFont(id);
    setPicture(root.find("objImg"), picturePrefix + row.text("icon"));

    // Progress past the target is cut to it: 11 of 8 shows as "8 / 8" with a full bar.
    const int done = std::min(DataManager::Instance().getChallenge(titleKey_, id), target);
    // The count reads left to right in every language, "3 / 8" and not "8 / 3" beside Arabic.
    setText(root, "Bar/imglineText", fmt::format("{}{} / {}", leftToRightMark, done, target));
    if (engine::Node* fill = root.find("Bar/Fill"))
        if (auto* image = fill->get<engine::Image>()) image->setFill(float(done) / float(target));
    brewardok = done >= target;
    if (engine::Node* claim = root.find("N_ClaimButton"))
        if (auto* image = claim->get<engine::Image>()) image->setPicture(brewardok ? claimReady : claimNotYet);
    // A finished task offers no skip, and Btn2 refuses one as well.
    show(root, "N_SkipButton", !brewardok);

    for (int box = 1; box <= rewardBoxes; ++box) {
        const std::string path = fmt::format("reward/reward{}", box);
        const bool has = std::size_t(box) <= items_.size();
        // Boxes count from 1 and the lists from 0. Unused boxes are hidden explicitly, since the
        // row may have shown a task with more rewards before.
        show(root, path, has);
        if (!has) continue;
        setPicture(root.find(path + "/Icon"),
                   std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(items_[std::size_t(box - 1)]));
        setText(root, path + "/Text", "x" + std::to_string(counts_[std::size_t(box - 1)]));
    }
    root.setActive(true);
}

void ChallengeObj::InitLanguageFont(int id) {
    engine::Node& root = node();
    setLanguage(root, "objTitle", "challenge" + std::to_string(id));
    setLanguage(root, "objTitle2", "achallenge" + std::to_string(id));
    setLanguage(root, "N_ClaimButton/btn1text", "Challenge_Claim");
    setLanguage(root, "N_SkipButton/btn3text", "Challenge_Skip");
    setText(root, "N_SkipButton/btn2text", std::to_string(skipPrice));
}

void ChallengeObj::greySkip() {
    // It still sounds when pressed, and does nothing more until tomorrow.
    if (engine::Node* skip = node().find("N_SkipButton"))
        if (auto* image = skip->get<engine::Image>()) image->setPicture(skipUsed);
    for (std::string_view label : {"N_SkipButton/btn2text", "N_SkipButton/btn3text"})
        if (engine::Node* found = node().find(label))
            if (auto* text = found->get<engine::Text>()) text->setOutline(usedOutline, usedOutlineWidth);
}

void ChallengeObj::Btn1() {
    if (!brewardok) return;
    DataManager& data = DataManager::Instance();
    // The pick belongs to the day this row was set up, so a claim made after midnight still counts
    // for that earlier day.
    const std::string pickedKey = keys::composed(keys::challengePicked, stimetemp);
    // The slot empties, the rewards are granted and the day's pick may refill it all in this one step, so the
    // save holds the claim whole or not at all.
    data.SaveDBKey(slotKey(index), 0);
    data.SetChallenge(titleKey_, 0, true, iNowID);
    // A new task is sought only while the day's pick is unused, and the pick is marked used only
    // if one was added. A failed try leaves it for a later claim.
    if (data.GetDBKey(pickedKey, 0) == 0 && foundation::InitGame::AddChallenge(false)) data.SaveDBKey(pickedKey, 1);
    // Read again because AddChallenge may have filled this slot; a 0 means that it stayed empty.
    const int newId = data.GetDBKey(slotKey(index), 0);
    // Has to come before InitObj, which replaces both lists with those of the new task.
    for (std::size_t i = 0; i < items_.size(); ++i) map::MapController::SendReward(items_[i], counts_[i]);
    engine::log::info("daily challenge {} claimed", iNowID);
    ChallengePanel* open = ChallengePanel::panel.get();
    // The open panel's node is preferred, as this row's own node may be destroyed just below.
    ui::BaseUIAnimation::instance().ShowProp(items_, counts_, open ? &open->node() : &node());
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->ResChallenge();
    if (newId < 1) {
        node().destroy();
    } else {
        try {
            InitObj(newId, index);
        } catch (const std::exception& error) {
            // A task that cannot be loaded takes the row away, so no half-filled row stays on
            // screen.
            engine::log::error("daily challenge {} cannot be shown: {}", newId, error.what());
            node().destroy();
        }
    }
    if (open && open->iCount == 1) open->AddNull();
}

void ChallengeObj::Btn2() {
    if (skipUsedToday() || brewardok) return;
    foundation::UserManager& user = foundation::UserManager::Instance();
    // Gold equal to the price is enough; with less, the shop for gold opens and the task stays.
    if (user.getGold() < skipPrice) {
        ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
        return;
    }
    DataManager& data = DataManager::Instance();
    // Draw first: a skip that finds no other task costs nothing and leaves the day's skip unused.
    const std::optional<int> drawn =
        foundation::drawChallengeTask(data.dDataChallenge, foundation::savedChallengeSlots(), true);
    if (!drawn) {
        engine::log::info("daily challenge {}: no other task to swap in; nothing spent", iNowID);
        return;
    }
    user.delGold(skipPrice);
    // The map's gold figure would still show the price as unspent.
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
    data.SaveDBKey(keys::composed(skipUsedKey, today()), 1);
    // Both counters are written as 0, so the new task starts from nothing and the old one does too
    // if it is drawn again. This must precede InitObj, which overwrites titleKey_ and iNowID with
    // the new task's.
    data.SetChallenge(foundation::challengeCounterOf(data.dDataChallenge, *drawn), 0, true, *drawn);
    data.SetChallenge(titleKey_, 0, true, iNowID);
    data.SaveDBKey(slotKey(index), *drawn);
    engine::log::info("daily challenge {} skipped for {}", iNowID, *drawn);
    InitObj(*drawn, index);
    // InitObj leaves the skip button's picture alone, so the grey look is applied here for the
    // rest of the day.
    greySkip();
    if (ChallengePanel* open = ChallengePanel::panel.get()) open->Resbtn2();
}

}  // namespace rewards
