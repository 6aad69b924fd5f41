/*
 * Registers the level's panel and message components under the names by which templates refer to
 * them.
 */
#include "hud/panels/level_panel_components.h"

#include "engine/scene/registry.h"
#include "hud/panels/close_img_script.h"
#include "hud/panels/help_panel.h"
#include "hud/panels/hint_panel.h"
#include "hud/panels/pause_panel.h"
#include "hud/panels/short_message.h"
#include "hud/panels/tip_win_panel.h"

namespace hud {

void registerLevelPanelComponents() {
    // PausePanel is registered first and stands for the whole set, so a repeated call returns
    // before any name is registered twice.
    if (engine::isRegistered("PausePanel")) return;
    engine::registerComponent<PausePanel>("PausePanel");
    engine::registerComponent<HelpPanel>("HelpPanel");
    engine::registerComponent<HintPanel>("HintPanel");
    engine::registerComponent<TipWinPanel>("TipWinPanel");
    engine::registerComponent<ShortMessage>("ShortMessage");
    engine::registerComponent<CloseImgScript>("CloseImgScript");
}

}  // namespace hud
