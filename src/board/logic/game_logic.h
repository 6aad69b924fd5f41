#pragma once
/// The frame step of a level: while the board is idle it turns a press and a swipe into a swap request and hands
/// it to the swap rules; at most every 0.05 s of game time it ticks the board (gravity, then the match pass). It is
/// also the single entry through which removed objects report to the level session.
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace board {

class CandyObj;
class BarrierObj;
class IceCreamObj;

class GameLogic final : public engine::Component {
public:
    static inline engine::Ref<GameLogic> action;

    bool isUserMove = false;
    bool GameReday = false;
    bool isSetScale = false;
    bool isTouch = true;
    bool isChange = false;
    bool ishold = false;
    engine::Ref<CandyObj> Pointer;
    engine::Ref<CandyObj> Selected;
    GameState mGameState = GameState::NONE;
    double checkTime = 0;
    engine::Vec2 startFingerPos{0, 0};
    engine::Vec2 nowFingerPos{0, 0};
    float xMoveDistance = 0;
    float yMoveDistance = 0;

    static constexpr double tickSeconds = 0.05;
    static constexpr float swipeThreshold = 40;  // design pixels

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void CandySelecter();
    CandyObj* GetSelectObj(const CandyObj& candy, int row, int col);
    bool DelayUpdata();
    void removeObj(ObjType objType, CandyObj& obj, float dTime, const std::string& key);
    /// Counts a removed piece towards the daily challenges that watch its colour or chocolate.
    static void killCandyLog(const std::string& key);
    /// A barrier's stage struck: counted for the goals; a gathered cookie's last stage only once.
    void removeObj(BarrierObj& barrier);
    /// An ice cream freed: it goes, and is counted.
    void removeObj(IceCreamObj& ice);
    /// True when no piece moves, is being removed or shakes.
    bool boardIdle() const;
    /// The level could not be built (a bad level file, or no deal was found): the game went back to the map.
    bool failed() const { return failed_; }

private:
    engine::Routine startStep();
    void backToMap(const std::string& why);
    bool inputBlocked() const;
    void swipe();
    void acceptMove();
    bool failed_ = false;
};

}  // namespace board
