#pragma once
/// Lays the level's covers over the pieces and keeps their grid: the passes, gravity and the belts read and change
/// `TopObjArray`. Publishes itself in `spawn`.
#include "board/grid.h"
#include "board/level/records.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace board {

class TopObj;

class TopSpawner final : public engine::Component {
public:
    static inline engine::Ref<TopSpawner> spawn;

    Grid<TopObj*> TopObjArray;
    engine::Node* TopParent = nullptr;

    void awake() override;
    void onDestroy() override;

    /// The covers of the level's top layer, over the dealt pieces.
    void TopInit();
    void TopInstantiate(int row, int col);
    /// A cover made in play; nothing when the cell holds no piece. Replaces whatever cover the grid held there.
    TopObj* NewTop(int row, int col, const std::string& key);
    /// True off the board, or when the cell's cover pins its piece (its row says "shuffle").
    bool CheckLock(int row, int col) const;
    /// The cover at (row, col), or null off the board or where there is none.
    TopObj* at(int row, int col) const { return TopObjArray.get(row, col, nullptr); }
    /// The key of the cover at (row, col); empty where there is none.
    std::string keyAt(int row, int col) const;

    /// A double flea splits into up to `num` fleas on the plain pieces round it, once the board rests.
    void AddFlea(int row, int col, int num);
    /// The cells a flea at (row, col) may leap to: below, above, left and right, each holding a plain piece without
    /// a special and without a cover.
    std::vector<BoardPosition> fleaTargets(int row, int col) const;

    static constexpr float splitWait = 0.1f;
    static constexpr float splitLeapSeconds = 0.25f;
    static constexpr float splitLandSeconds = 0.5f;
    static constexpr float splitSoundDelay = 0.3f;

private:
    TopObj& make(int row, int col, const std::string& key);
    engine::Routine AddFlea1(int row, int col, int num);
    /// A flea born of a split lands: it shows and may be hit.
    engine::Routine jumpEnd2(engine::Ref<TopObj> obj, engine::Ref<engine::Node> jumpobj);
};

}  // namespace board
