#pragma once

namespace hud {

/// Makes the level screen's, the level overlay's and the panda's components known to scenes and templates.
void registerLevelScreenComponents();

}  // namespace hud
