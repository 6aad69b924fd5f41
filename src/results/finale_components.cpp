/*
 * Ties the finale's component types, two of them from hud, to the names under which the engine's
 * registry knows them.
 */
#include "results/finale_components.h"

#include "engine/scene/registry.h"
#include "hud/skill_bg.h"
#include "hud/unlook_panel.h"
#include "results/win_screen.h"
#include "results/wininrow_panel.h"

namespace results {

void registerFinaleComponents() {
    using engine::registerComponent;
    registerComponent<WinScreen>("WinScreen");
    registerComponent<WininrowPanel>("WininrowPanel");
    registerComponent<hud::UnlookPanel>("UnlookPanel");
    registerComponent<hud::SkillBg>("SkillBg");
}

}  // namespace results
