#pragma once
/// The picture of one belt or track cell, laid over the cell's tile under the pieces: a straight band or a corner,
/// turned the way its belt runs, or a track cell pointing at the next; the first cell of a belt and a track's source
/// wear a start ring, a belt's last cell an end ring. Each step of the belt plays its arrows on by one place. The
/// grid of these is `GribSpawner::BeltArray`.
#include "board/level/records.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animator;
}

namespace board {

class BeltObj final : public engine::Component {
public:
    Belt belt;
    engine::Animator* animator = nullptr;

    /// Looks for the key in the transfer table; a key whose "resType" is "0" shows nothing.
    void InitBelt(int row, int col, const std::string& key);
    /// One step of the belt.
    void PlayMove();

    int row() const { return int(belt.Position.x); }
    int col() const { return int(belt.Position.y); }
};

}  // namespace board
