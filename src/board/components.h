#pragma once

namespace board {

/// Makes the board's and the level session's components known to scenes and templates.
void registerBoardComponents();

}  // namespace board
