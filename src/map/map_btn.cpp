/*
 * Sets up and animates the level buttons, which are reused for different levels. UpBtn gives a
 * button its level, stars, picture and lock, and leaves references in the map controller to the
 * level just won and the next one. The controller uses these for the star animation and the
 * avatar's walk. A press reads the level back from the node's name, stores it as the selection and
 * opens the start panel. Progress comes from the user manager, and a button may be played up to
 * one level past the highest passed.
 */
#include "map/map_btn.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/numbers.h"
#include "foundation/saved_keys.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "hud/level_kind.h"
#include "map/map_controller.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <algorithm>
#include <string>

namespace map {

using engine::Node;
using foundation::DataManager;
using foundation::UserManager;

namespace {

// Also the offset between the halves of `starLv`: earned star i is at i, its slot at i + 3.
constexpr int earnedStars = 3;
/// Effects hung on a button are named so, and go when the button shows another level.
constexpr std::string_view effectPrefix = "Fx_";
/// Levels whose buttons always take the first kind.
constexpr int plainKindLevels[] = {417, 471};
constexpr float starEffectSeconds = 2;

// Clamped to 0 up to the last level, so that adding 1 gives a sensible next level even if the
// stored number is out of range.
int highestPassed() {
    return std::clamp(UserManager::Instance().iNowPassLevelID, 0, DataManager::iLevelMax);
}

}  // namespace

// Collects the parts from the template. The padlock is optional, and later code tests its
// reference.
void MapBtn::awake() {
    Node& self = node();
    levelText = engine::Ref<engine::Text>(&self.at("Num").require<engine::Text>());
    if (Node* lock = self.find("Lock")) lock_ = engine::Ref<Node>(lock);
    for (int i = 0; i < earnedStars; ++i) {
        Node& slot = self.at("Star" + std::to_string(i + 1));
        starLv[std::size_t(earnedStars + i)] = engine::Ref<Node>(&slot);
        starLv[std::size_t(i)] = engine::Ref<Node>(&slot.at("Full"));
    }
    // The handler holds a reference that it tests, not a bare pointer, so a press after the button
    // is gone does nothing.
    self.require<engine::Button>().onClick([button = engine::Ref<MapBtn>(this)] {
        if (button) button->SelectLevel();
    });
}

// The result is at least 1, which lets callers subtract 1 to get a picture index. Text that is no
// number, zero and negative values all give 1; there is no upper limit here, so callers cap it.
int MapBtn::levelKind(int level) {
    if (std::ranges::find(plainKindLevels, level) != std::end(plainKindLevels)) return 1;
    const foundation::TableRow* row = DataManager::Instance().dDataLevelSelect.find(hud::levelSelectKey(level));
    if (!row || !row->has("type")) return 1;
    return std::max(1, foundation::readInt(row->text("type")).value_or(1));
}

void MapBtn::setPicture(const char* picture) {
    node().require<engine::Image>().setPicture(picture);
}

// Removes what the last level left on a reused button: the effects, known by their name prefix,
// and any scale that the star animation had not brought back to 1.
void MapBtn::clearMarks() {
    for (const auto& child : node().children())
        if (child->name().starts_with(effectPrefix)) child->destroy();
    for (const auto& slot : starLv)
        if (slot) slot->setScale(1);
}

// While a new level waits to be opened, the avatar stays on the level just won, and the unlock
// effects are left to the controller. Otherwise it stands on the next level to play.
void MapBtn::UpBtn(engine::Vec2 position, int level, int page) {
    MapController* map = MapController::controller.get();
    Node& self = node();
    self.setActive(true);
    self.setPosition(position);
    // More than a label: SelectLevel parses this name to learn which level was pressed.
    self.setName(std::to_string(level));
    level_ = level;
    clearMarks();
    // Turns the kind into an index within the picture list: kind 1 gives 0, and kind 12 is cut to
    // 9 and gives 8.
    const std::size_t kind = std::min<std::size_t>(std::size_t(levelKind(level)), MapBtnType1.size()) - 1;
    const int stars =
        DataManager::Instance().GetDBKey(foundation::keys::composed(foundation::keys::levelStars, level), 0);
    SetStarLv(stars);
    SetLevel(level);
    setPicture(stars < 1 ? MapBtnType2[kind] : MapBtnType1[kind]);

    const int passed = highestPassed();
    const bool walking = UserManager::Instance().OpenNewLevel;
    // With 20 levels passed, the current level is 20 while the walk is still to come and 21
    // otherwise.
    const int current = walking ? passed : passed + 1;
    // The button's position is relative to its page, so the page's offset is added to place the
    // avatar.
    const engine::Vec2 avatarAt{position.x + MapController::pageCentreX,
                                position.y + MapController::pageHeight * float(page) + MapController::avatarLift};
    // After the last level there is no next button, so the avatar stands on the last one.
    const bool standsHere = level == current || (passed == DataManager::iLevelMax && level == passed);
    if (level == current) {
        // Replaces the picture chosen by stars above, since the current level may have none yet.
        setPicture(MapBtnType1[kind]);
        self.require<engine::Button>().setInteractable(true);
    }
    if (standsHere && map && map->PeopleObjIcon) map->PeopleObjIcon->setPosition(avatarAt);
    if (!map) return;
    // Kept during a walk too, because the controller takes its target from this button and then
    // opens it.
    if (level == passed + 1) map->NextLevelBtn = engine::Ref<MapBtn>(this);
    if (!walking && level == passed + 1) addEffect(map->parUI_levelSelectObj);
    if (walking && level == passed) {
        map->TempSaveNowPassBtn = engine::Ref<MapBtn>(this);
        map->TempSaveNowPassStarCount = stars;
    }
}

Node* MapBtn::addEffect(const std::string& templateName) {
    if (templateName.empty()) return nullptr;
    Node& made = engine::world().instantiate(templateName, &node());
    // clearMarks finds effects by this prefix; without it they would stay on the button when it
    // shows another level.
    made.setName(std::string(effectPrefix) + made.name());
    made.setPosition({0, markerHeight});
    return &made;
}

// With 0 stars even the empty slots are hidden; with 2, all three slots show and the first two are
// filled.
void MapBtn::SetStarLv(int stars) {
    // A recycled button must not keep the stars of the level it showed before, so stars past the count are hidden.
    const int shown = std::clamp(stars, 0, earnedStars);
    for (int i = 0; i < earnedStars; ++i) {
        if (starLv[std::size_t(earnedStars + i)]) starLv[std::size_t(earnedStars + i)]->setActive(shown > 0);
        if (starLv[std::size_t(i)]) starLv[std::size_t(i)]->setActive(i < shown);
    }
}

void MapBtn::SetLevel(int level) {
    // With 20 levels passed, 21 shows its number and 22 shows the padlock.
    const bool open = level <= highestPassed() + 1;
    if (levelText) {
        levelText->setText(std::to_string(level));
        levelText->node().setActive(open);
    }
    if (lock_) lock_->setActive(!open);
}

void MapBtn::SelectLevel() {
    ui::playUiSound("button");
    const DataManager& data = DataManager::Instance();
    // Both flags are tested, so no level can be chosen while the controller has a movement or its
    // pop-ups pending.
    if (data.bLevelMoveing || data.bLevelMoveing2) return;
    const std::optional<int> level = foundation::readInt(node().name());
    if (!level || *level > highestPassed() + 1 || *level < 1) return;
    DataManager::iSelectNowLv = *level;
    board::LevelManager::isNetLoadOver = false;
    board::LevelManager::Instance().iLevelIndex = *level;
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Play);
}

void MapBtn::StarAni(int Lv) {
    startRoutine(IEStarAni(Lv));
}

engine::Routine MapBtn::IEStarAni(int Lv) {
    if (levelText) levelText->node().setActive(true);
    if (lock_) lock_->setActive(false);
    for (int i = 0; i < earnedStars; ++i) {
        if (starLv[std::size_t(i)]) starLv[std::size_t(i)]->setActive(false);
        if (starLv[std::size_t(earnedStars + i)]) starLv[std::size_t(earnedStars + i)]->setActive(true);
    }
    co_await engine::seconds(0.1f);
    for (int i = 0; i < earnedStars && i < Lv; ++i) {
        Node* star = starLv[std::size_t(i)].get();
        Node* slot = starLv[std::size_t(earnedStars + i)].get();
        if (!star || !slot) co_return;
        star->setActive(true);
        // The earned star is a child of its slot, so it grows and bounces with the slot while it
        // moves to the centre.
        slot->setScale(0);
        engine::tween(*slot).scale(1.8f, 0.35f).then().scale(0.8f, 0.2f).then().scale(1.0f, 0.15f);
        const float travel = i == 0 ? 0.3f : 0.55f;
        engine::tween(*star)
            .move({0, 0}, travel)
            .onComplete([button = engine::Ref<MapBtn>(this), at = engine::Ref<Node>(star)] {
                if (button && at) button->OpenFx_StarAni(*at);
            });
        if (i == 0) co_await engine::seconds(0.2f);
        if (i == 1) co_await engine::seconds(0.3f);
    }
}

void MapBtn::OpenFx_StarAni(Node& starObj) {
    MapController* map = MapController::controller.get();
    if (!map || map->LeveStarAniObj.empty()) return;
    Node& made = engine::world().instantiate(map->LeveStarAniObj, &starObj);
    made.setPosition({0, 0});
    // The tween only serves as a timer that removes the effect. The reference is tested because
    // the effect may have gone earlier with its star.
    engine::tween(made).wait(starEffectSeconds).onComplete([gone = engine::Ref<Node>(&made)] {
        if (gone) gone->destroy();
    });
}

}  // namespace map
