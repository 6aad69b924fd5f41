/*
 * Ties component types of the board and the level session to the string keys by which data names
 * them, then has the hud and results registrars add theirs. The keys carry no namespace, so board
 * and session types share one set of names here. A flag that lasts as long as the process turns
 * every call after the first into a no-op.
 */
#include "board/components.h"

#include "board/fx/effect_spawner.h"
#include "board/fx/fx_prop_rotation.h"
#include "board/logic/drop_controller.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/scene/registry.h"
#include "hud/level_screen_components.h"
#include "hud/panels/level_panel_components.h"
#include "hud/tutorial_components.h"
#include "results/finale_components.h"
#include "results/lose/lose_components.h"
#include "session/bg_frozen.h"
#include "session/box.h"
#include "session/bubble.h"
#include "session/candy_ico.h"
#include "session/candy_shuffle_parent.h"
#include "session/pass_level.h"
#include "session/skill_droper.h"
#include "session/skill_level.h"
#include "session/wolf_ui.h"

namespace board {

void registerBoardComponents() {
    static bool registered = false;
    if (registered) return;
    // Raised before the first registration, not after the last, so a call that came back here from
    // one of the registrars below would return at once instead of registering the same keys twice.
    registered = true;
    using engine::registerComponent;
    // Data holds the string, not the C++ type: a class can be renamed freely while its key stays,
    // but a changed key no longer matches the scenes and templates that use it.
    registerComponent<GribSpawner>("GribSpawner");
    registerComponent<CandySpawner>("CandySpawner");
    registerComponent<TopSpawner>("TopSpawner");
    registerComponent<RemoveControlle>("RemoveControlle");
    registerComponent<DropController>("DropController");
    registerComponent<SkillController>("SkillController");
    registerComponent<EffectSpawner>("EffectSpawner");
    registerComponent<GameLogic>("GameLogic");
    // Session types leave their namespace out of the key: data says PassLevel, not
    // session::PassLevel.
    registerComponent<session::PassLevel>("PassLevel");
    registerComponent<session::Bubble>("Bubble");
    registerComponent<session::CandyIco>("CandyIco");
    registerComponent<session::CandyShuffleParent>("CandyShuffleParent");
    registerComponent<session::Box>("Box");
    registerComponent<session::BgFrozen>("BgFrozen");
    registerComponent<FxPropRotation>("FxPropRotation");
    registerComponent<session::WolfUI>("WolfUI");
    registerComponent<session::SkillLevel>("SkillLevel");
    registerComponent<session::Skill_droper>("Skill_droper");
    // The level scene stands under its level screen and overlay.
    hud::registerLevelScreenComponents();
    // The level scene also holds the win screen and its panels.
    results::registerFinaleComponents();
    hud::registerTutorialComponents();
    // The panels of a level's end, pause and help.
    results::registerLoseComponents();
    hud::registerLevelPanelComponents();  // the level scene's tutorial and its banner
}

}  // namespace board
