/*
 * Registers the level screen's component types under the names by which scenes and templates refer
 * to them, once per run however often it is called.
 */
#include "hud/level_screen_components.h"

#include "engine/scene/registry.h"
#include "hud/game_panel_ui.h"
#include "hud/game_ui.h"
#include "hud/panda_skill.h"
#include "hud/skill_play_btn.h"
#include "hud/skilli_number.h"

namespace hud {

void registerLevelScreenComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::registerComponent;
    registerComponent<GamePanelUI>("GamePanelUI");
    registerComponent<GameUI>("GameUI");
    registerComponent<SkilliNumber>("SkilliNumber");
    registerComponent<SkillPlayBtn>("SkillPlayBtn");
    registerComponent<PandaSkill>("PandaSkill");
    registerComponent<PlayerPandaCs>("PlayerPandaCs");
    registerComponent<PandaSkillCon>("PandaSkillCon");
    // Two names share one type, so both create a ColourLook; a rename must keep each string in
    // step with the scenes and templates.
    registerComponent<ColourLook>("SkillBall");
    registerComponent<ColourLook>("SkillParJam");
}

}  // namespace hud
