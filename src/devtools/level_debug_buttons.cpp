/*
 * Wires three child buttons to developer shortcuts when the component starts. Two of them forward
 * to the current level panel, and the third opens the level editor scene after checking that its
 * file exists. A missing button is logged and the others are still bound.
 */
#include "devtools/level_debug_buttons.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "hud/game_panel_ui.h"

#include <fmt/format.h>

namespace devtools {

void LevelDebugButtons::start() {
    const auto bind = [this](const char* name, std::function<void()> handler) {
        engine::Node* found = node().child(name);
        if (auto* button = found ? found->get<engine::Button>() : nullptr)
            button->onClick(std::move(handler));
        else
            engine::log::error("the developer buttons {} lack \"{}\"", node().path(), name);
    };
    bind("DebugWin", [] {
        // The panel is looked up at each press, not when the button is bound, so a press while
        // there is none does nothing.
        if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->DebugWinButton();
    });
    bind("Debug1", [] {
        if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->Debug1();
    });
    bind("PlayLevelEditor", [] { PlayLevelEditor(); });
}

void LevelDebugButtons::PlayLevelEditor() {
    const std::string file = fmt::format("Scenes/{}.json", editorScene);
    // The order matters: resources() is asked for only once attached() has said yes. A refusal
    // returns before IsLoadLevel is touched.
    if (!foundation::DataManager::Instance().attached() ||
        !foundation::DataManager::Instance().resources().exists(file)) {
        engine::log::error("there is no level editor scene ({}) to open", file);
        return;
    }
    // The editor opens on the level that was being played.
    foundation::DataManager::IsLoadLevel = true;
    engine::world().loadScene(editorScene);
}

}  // namespace devtools
