#pragma once
/// What the test driver asks of a running world: whether it waits for the player, where a widget is, what is on
/// screen, and a picture of the frame. Answers are JSON texts.
#include "engine/core/geometry.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

/// The game waits for the player: it is past the start and loading scenes, no scene change is under way, and what
/// woke has started.
bool settled(engine::World& world);
/// The middle of the visible widget whose path ends with `name`, in game-screen pixels. Throws when there is none,
/// or when something else covers it.
engine::Vec2 tapTarget(engine::World& world, std::string_view name);
/// `{"scene":..., "panels":[...], "errors":[...]}`.
std::string describeState(engine::World& world);
/// The visible buttons and texts, each `{"path", "text", "rect": [x, y, width, height]}` in game-screen pixels.
std::string describeWidgets(engine::World& world);
/// Opens a panel or a window by its type's name ("GameQuit", "LoadFail"); throws for a name that is neither.
void openByType(std::string_view type);
/// Draws the current frame into a PNG file.
void shoot(engine::World& world, const std::filesystem::path& file);

}  // namespace app
