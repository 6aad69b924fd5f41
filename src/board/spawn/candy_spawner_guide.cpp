/*
 * Lifts the marked pieces over the tutorial's mask and later lowers them; restoring goes through
 * every piece, so no record of the lifted ones is kept.
 */
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "foundation/numbers.h"

namespace board {

// A mark that does not read as a number counts as unmarked, and marks past the board find no
// piece.
void CandySpawner::GuideEnhanceSprite(const std::vector<std::vector<std::string>>& marks) {
    for (int r = 0; r < int(marks.size()); ++r)
        for (int c = 0; c < int(marks[std::size_t(r)].size()); ++c)
            if (foundation::readInt(marks[std::size_t(r)][std::size_t(c)]).value_or(0) > 0)
                if (CandyObj* piece = at(r, c)) piece->ChangeCandySwitchHigh(true, guideLiftOrder);
}

void CandySpawner::GuideRestoreSprite() {
    forEachPiece([](CandyObj& piece) { piece.ChangeCandySwitchHigh(false, 0); });
}

}  // namespace board
