#pragma once

namespace map {

/// Makes the map screen's overlay and its side buttons known to scenes and templates.
void registerMapScreenComponents();

}  // namespace map
