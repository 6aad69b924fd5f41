#pragma once
/// Checks a level that was read against the tables: every cell string has its fields and names keys that the
/// tables know, every goal is an object of some table, and the colour list names known pieces with at least one
/// plain colour. A level that fails is not played: the error names the file and the key or cell.
#include <string>

namespace board {

class LevelManager;

/// Throws `engine::DataError` for the first fault found.
void checkLevel(const LevelManager& level, const std::string& file);
/// The objects of more than one cell (two side by side, or two by two): each first part ("0" in the cell's third
/// field) has its other parts on the board, in their cells, with their numbers. Throws as `checkLevel`.
void checkMultiCellObjects(const LevelManager& level, const std::string& file);
/// Belts and tracks: each of their cells leads to a cell on the board, and following them from any of their cells
/// comes to an end (a belt's end marker, or a cell that is not of the same kind) rather than round for ever.
void checkTransfers(const LevelManager& level, const std::string& file);
/// The part of `checkLevel` for cakes and boss levels: a cake goal needs an exit on the board, and a wolf's goals
/// name known objects.
void checkCakesAndBosses(const LevelManager& level, const std::string& file);

}  // namespace board
