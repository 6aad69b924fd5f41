#pragma once
/// Reading what the designer typed: whole numbers, and the level names that may become a file name.
#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// The text as a whole number (an optional sign, then digits, surrounding spaces allowed), or nothing.
std::optional<int> wholeNumber(std::string_view text);

/// A level name: digits, with "_1" after them or not. The name becomes part of a file path, so nothing else is
/// accepted.
struct LevelName {
    int number = 0;
    bool variant = false;  // ends in "_1"
};
std::optional<LevelName> parseLevelName(std::string_view text);

/// Whether the game reads that level from the file of that name: levels up to 100 come from their "_1" files and
/// later ones from the plain files.
bool gamePlaysFile(const LevelName& name);

}  // namespace editor
