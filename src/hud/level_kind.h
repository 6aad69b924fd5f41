#pragma once
/// The line that says what a level asks for, as the level-start panel and the ready-go banner show it: the text
/// "Level_Type_" + the level's kind from the level-select table, its "%s" the table's count.
#include <optional>
#include <string>

namespace hud {

/// The row of level `level` in the level-select table: its number, or its variant "N_1" where the saved level
/// kinds choose the variants.
std::string levelSelectKey(int level);
/// The line of level `level`; nothing when the table or the language has no row for it.
std::optional<std::string> levelKindLine(int level);

}  // namespace hud
