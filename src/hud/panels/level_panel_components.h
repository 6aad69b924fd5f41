#pragma once
/// Makes the level's small panels (pause, hint, help, win tip) and the toast known to templates. (The level
/// scene's return-from-background pause is registered with the board's components, which build that scene.)
namespace hud {

void registerLevelPanelComponents();

}  // namespace hud
