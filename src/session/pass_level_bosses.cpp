// The set-up of boss levels. Their bosses never act in this game, so their goals are shown but never credited and
// such levels cannot be finished: the wolf's life bar stays full, the tiger's dishes stay empty.
#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "session/box.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "session/wolf_ui.h"

namespace session {
namespace {

const engine::Vec2 wolfPanelAt{198, 74.6f};
/// The dish stands where a counter's jar does, a little smaller, under the goal's picture.
constexpr const char* jarChild = "BGguanzi";
constexpr float dishScale = 0.8f;
const engine::Vec2 dishAt{0, -6};

}  // namespace

void PassLevel::setUpWolf() {
    const board::LevelManager& model = board::LevelManager::Instance();
    AllTarget = model.ObjWolfTarget;
    SkillList.clear();
    wolfHp = wolfHpAll = float(model.wolfHp);
    wolfbout = model.wolfbout;
    if (!CenterBG) return;
    engine::Node& panel = engine::world().instantiate(wolfUI, CenterBG);
    panel.setPosition(wolfPanelAt);
    WolfUI* bar = panel.get<WolfUI>();
    if (!bar) {
        engine::log::error("the wolf panel {} has no life bar", wolfUI);
        return;
    }
    for (std::size_t i = 0; i < AllTarget.size(); ++i) {
        const std::string picture = getNewSprite(AllTarget[i].key);
        if (picture.empty() || !bar->SetGoalIcon(int(i), picture))
            engine::log::error("the wolf panel shows no goal {} ({})", i, AllTarget[i].key);
    }
}

void PassLevel::setUpTigerDish(Bubble& counter, const board::LevelObject& goal) {
    if (engine::Node* jar = counter.node().find(jarChild)) jar->setActive(false);
    // The box pops in to its full size, so the holder sets the dish's size; it goes behind the picture and count.
    engine::Node& holder = counter.node().addChild("Dish");
    holder.setSiblingIndex(0);
    holder.setPosition(dishAt);
    holder.setScale(dishScale);
    engine::Node& dish = engine::world().instantiate(orderBox, &holder);
    if (Box* box = dish.get<Box>()) {
        box->SetBoxStyle(goal.key, layerOf(goal.key));
        box->SetNumberSum(goal.value);
    }
}

}  // namespace session
