#pragma once
/// What the world map still does before it waits for the player, for the driver's `settle`.
#include <string>

namespace app {

/// Empty when the map waits for the player (or there is no map); otherwise what it still does.
std::string mapUnsettled();

}  // namespace app
