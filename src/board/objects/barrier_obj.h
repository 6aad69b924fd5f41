#pragma once
/// A barrier under a cell's piece (ice, cookie): struck when a piece on its cell is removed, it steps down through
/// its stages and goes with the last, freeing an ice cream beneath once no barrier of that ice cream is left.
#include "board/level/records.h"
#include "engine/scene/component.h"

#include <string>

namespace board {

class BarrierObj final : public engine::Component {
public:
    Barrier barrier;
    bool isFly = false;  // its last cookie stage has reported to the goals
    float speed = 8.0f;

    void InitBarrier(int row, int col, const std::string& key);
    void CheckRemove();
    void changeTo(const std::string& key);
    /// Carried one cell along a belt: it stands in the new cell at once and slides there.
    void DropTo(int row, int col);
    /// The wrap from a belt's last cell to its first: it comes in from the side the belt enters by.
    void DropTo2(int row, int col);

    int row() const { return int(barrier.Position.x); }
    int col() const { return int(barrier.Position.y); }

    static constexpr float goneAfter = 0.03f;

private:
    void setLook();
    engine::Routine destroyLater();
};

}  // namespace board
