#pragma once
/// Makes the tutorial and the level-start panels known to scenes and templates.

namespace hud {

void registerTutorialComponents();

}  // namespace hud
