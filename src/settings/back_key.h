#pragma once
/// The back key of the phone, which the desktop has as Escape: it asks the game to quit (the native message
/// "OpenQuit", which opens the exit confirmation), but only on the map or in a level while nothing covers the
/// scene: no panel, no card of the store or the ads, and no win screen. Elsewhere it does nothing.
///
///     settings::answerBackKey(world, cardShows);  // once a step, after the step
namespace engine {
class World;
}

namespace settings {

/// The key that stands for the phone's back key.
inline constexpr const char* backKeyName = "Escape";

/// Sends the quit request when the back key was pressed in this step and the scene allows it. `cardShows` tells
/// whether one of the app's own cards (store, ads) is up.
void answerBackKey(engine::World& world, bool cardShows);

/// Whether the back key may ask to quit now.
bool backKeyAllowed(engine::World& world, bool cardShows);

}  // namespace settings
