/*
 * Serves the whole game with toasts, a booster summary and a hit test. The toast template's path
 * comes from the scene fields, or stays at its default, and is instantiated anew for each message.
 * The summary and the hit test are static and use no controller state.
 */
#include "foundation/game_controller.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/collider.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/persistence.h"

#include <fmt/format.h>

namespace foundation {

void GameController::configure(const engine::Fields& fields) {
    fields.allowOnly({"ShortMessageCanvasObj"});
    ShortMessageCanvasObj = fields.text("ShortMessageCanvasObj", ShortMessageCanvasObj);
}

void GameController::awake() {
    keepFirstInstance(*this, Instance);
}

void GameController::ShowToast(const std::string& message) {
    engine::Node& toast = engine::world().instantiate(ShortMessageCanvasObj);
    // A template without a text child still appears, only without the message.
    if (auto* text = toast.getInChildren<engine::Text>()) text->setText("    " + message + "    ");
}

void GameController::DestroyObj(engine::Node& panel) {
    panel.destroy();
}

std::string GameController::GetSkillCount() {
    const DataManager& data = DataManager::Instance();
    auto count = [&data](std::string_view key) { return data.GetDBKey(key, 0); };
    // These numbers differ from `Booster::number`: shuffle is 2 and dropper 4 here, while the
    // booster table has dropper 2 and xipai 4.
    return fmt::format("1#{}|2#{}|3#{}|4#{}|5#{}|6#{}|7#{}|8#{}", count("skill_spoon"), count("skill_xipai"),
                       count("skill_brush"), count("skill_dropper"), count("skill_cream"), count("skill_play1"),
                       count("skill_play2"), count("skill_play3"));
}

engine::Node* GameController::TouchChecker(engine::Vec2 screenPixel) {
    engine::World& world = engine::world();
    return engine::pointQuery(world.screenToWorld(world.pixelToScreen(screenPixel)));
}

}  // namespace foundation
