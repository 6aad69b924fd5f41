#pragma once
/// One piece on the board: a plain candy, a special candy or a board object that sits in the piece grid. It owns its
/// `Candy` record and its sprite child `render` with the animation companion, and stands in the piece grid at its
/// record's `Position`. It is created from an object key, turns into a special, is removed (its score, its report
/// to the level, the hits on its own cell, its special's blast, then its despawn), moves (swaps, bumps, drops and
/// landings) and scans its same-colour row and column for the match pass.
#include "board/level/records.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace foundation {
class TableRow;
}

namespace board {

class CandyObjAnim;

class CandyObj final : public engine::Component {
public:
    Candy candy;
    engine::Node* render = nullptr;
    CandyObjAnim* candyObjAnim = nullptr;
    engine::Node* Tips = nullptr;      // the hint mark
    engine::Node* CellTips = nullptr;  // the booster target mark
    std::string removeBySkillKey;
    std::string oldanim;
    bool isQingping[8]{};
    bool isQingpingList[4]{};
    int shape = 1;
    int index = 0;
    bool isFly = false;  // reported to the level session
    bool issuoding = false;
    bool isUseQP = false;
    int removalPass = -1;  // the removal pass in which it was asked to go

    // The bodies of the board objects that sit in the piece grid (children of this piece, or null).
    engine::Node* Machine = nullptr;        // the candy machine, on its first part
    engine::Node* candGunObj = nullptr;     // the candy launcher, or the jelly machine
    engine::Node* ejectorGunObj = nullptr;  // the special launcher
    engine::Node* candyJellyObj = nullptr;  // jelly
    engine::Node* Wheel = nullptr;          // the clear-screen wheel, on its first part
    static constexpr const char* CandyMachine = "Machines/CandyMachine";
    static constexpr const char* candGuns = "Machines/CandyLauncher";
    static constexpr const char* par_candGuns = "Machines/CandyShot";
    static constexpr const char* ejectorGuns = "Machines/SpecialLauncher";
    static constexpr const char* par_ejectorGuns = "Machines/SpecialShot";
    static constexpr const char* jellyObj = "Machines/Jelly";
    static constexpr const char* jellyMachineObj = "Machines/JellyMachine";
    static constexpr const char* Jellymove = "Machines/JellyMove";
    static constexpr const char* wheellObj = "Machines/Wheel";
    int fsqCount = 0;
    bool isFSQReady = false;
    bool isFSQShooting = false;
    int jnfsqCount = 0;
    bool isJNFSQReady = false;
    bool isJNFSQShooting = false;

    void awake() override;
    void onDestroy() override;

    /// Builds the piece for `key` at (row, col); `iCreateSkillType` is the level file's placed-special id.
    void InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType, const std::string& _index);
    void ChangeToSkill(SkillType skillType, bool isCheckNearbyRemove, bool isOver, bool isAddtarget);
    void ChangeToSkill_daoju(SkillType skillType, bool isCheckNearbyRemove, bool isOver);
    void Destroy();
    /// Fires the piece's special; true when a colour-ball routine now owns the piece.
    bool RemoveSkill();
    void checkNearbyRemove();
    void CheckRemoveTop();
    void shouji();
    void RemoveAnimEnd();
    void RemoveFromList(int x, int y);
    void DespawnCandy();

    void ShowTips(float DesTime);
    void NowHideTips();
    void HideTips();
    void ShowCellTips();
    void HideCellTips();
    void ChangeCandySwitchHigh(bool bHigh, int order);
    engine::Vec2 GetImgPostion() const;

    // Board objects: the candy machine, the launchers, jelly, the wheel and the colour-changing candy.
    /// The candy machine collects one piece of colour letter `key` ("A" to "F").
    void AddCandyFM(const std::string& key);
    void PlayMachineAdd();
    void PlayMachineStatic();
    /// The candy launcher, and the special launcher, charge one step; a ready one ignores the hit.
    void AddCandyFSQ();
    void AddJNFSQ();
    /// One shot of the launcher at the cell (row, col).
    void FSQShoot(engine::Vec2 pos);
    void JNFSQShoot(engine::Vec2 pos);
    /// This jelly spreads to a random neighbour that jelly may take, as jelly of `type`.
    void Jelly(int type);
    void JellyMachine();
    /// This grown jelly thickens a neighbouring jelly.
    void UpJelly();
    /// The neighbours (below, above, left, right) that jelly may take, and the neighbouring jelly.
    std::vector<CandyObj*> getJelly() const;
    std::vector<CandyObj*> getJellyCount() const;
    /// The piece becomes jelly: 1 and 3 one layer ("GD"), 2 grown ("GD2").
    void changetojelly(int level);
    /// Counts the jelly of the board into the jelly goals.
    void refreshTarget();
    /// A part of the wheel is hit.
    void qingPing(int _index);
    void ChangeColorCandy();
    /// Shows the picture of kind `itype` and takes it as `CandyType`.
    void ChangeCandyType(int itype);
    /// The part of a multi-cell object that holds its body; this piece for a one-cell object.
    CandyObj* firstPart() const;
    /// The cover key on the piece's cell, or "" when it has none.
    std::string coverKey() const;

    // Movement.
    void MoveTo(engine::Vec2 NewPos);
    void MoveEnd();
    void SetBackAnimation(CandyObj& other);
    void SetBackAnimation2(int type);
    void SwithOutEnd();
    void DropTo(int x, int y, int type, int type2);
    /// One cell along a belt.
    void DropTo2(int x, int y);
    /// From a belt's last cell round to its first, (x, y): it comes in from the side the belt enters by. The cell
    /// it leaves is not cleared, for the belt has already moved the next piece into it.
    void DropTo3(int x, int y);
    /// Along a track to `moveto`, through its turning points in order, `iCount` cells in all.
    void DropTo5(BoardPosition moveto, const std::vector<BoardPosition>& pos, int iCount);
    void DropEnd();
    void DropEndAnimChangeState(bool ismovestate);

    // Line scans: the pieces that continue colour `type` from `Pos`, never this piece itself.
    std::vector<CandyObj*> GetRow(BoardPosition Pos, int type, CandyObj* bonus) const;
    std::vector<CandyObj*> GetCollumn(BoardPosition Pos, int type, CandyObj* bonus) const;
    std::vector<CandyObj*> GetLeft(BoardPosition Pos, int type) const;
    std::vector<CandyObj*> GetRight(BoardPosition Pos, int type) const;
    std::vector<CandyObj*> GetTop(BoardPosition Pos, int type) const;
    std::vector<CandyObj*> GetBot(BoardPosition Pos, int type) const;
    /// Whether `GetRow` or `GetCollumn` at the piece's own cell, for its own colour, would find two pieces or more;
    /// answered without gathering them.
    bool continuesInLine() const;

    int row() const { return int(candy.Position.x); }
    int col() const { return int(candy.Position.y); }
    /// The piece's row of the object table.
    const foundation::TableRow& objRow() const;
    /// The yes-or-no answers of the object row that the board asks of every piece on every tick: "remove",
    /// "iscanmovedown", and whether its "specialtype" is 100 (it never lines up with its own kind alone). Each is
    /// read once for the piece's key, and throws as the row would.
    enum class RowAnswer { remove, canMoveDown, neverLines };
    bool rowSays(RowAnswer answer) const;
    /// Whether the piece can be touched: its collider is on.
    bool colliderOn() const { return collider_; }
    void setColliderOn(bool on);
    /// Sets the sprite's picture; an empty name hides it.
    void setPicture(const std::string& picture);

    /// The picture of a plain piece or special of colour `candyType` (1 to 6).
    static std::string pictureOf(SkillType skill, int candyType, const std::string& key);

private:
    void setLook(SkillType skill);
    void buildBody(const foundation::TableRow& row, const std::string& _index);
    /// A board object's answer to a removal request; true when it stays on the board.
    bool reactsInstead();
    engine::Node& makeBody(const char* templateName);
    void showCharge(engine::Node* body, int& count, bool& ready, const float (&delays)[3], bool special);
    void playjelly(int type);
    engine::Routine lookLater(engine::Ref<engine::Node> body, std::string clip, float seconds);
    engine::Routine launcherShooting(bool special);
    engine::Routine shotFlight(engine::Ref<engine::Node> shot, engine::Vec2 target, float delay, bool special,
                               engine::Ref<CandyObj> aimed);
    engine::Routine wheelFiring();
    engine::RoutineId chargeLook_ = 0;

    void moveInGrid(int x, int y, bool clearOld);
    void becomeSpecial(SkillType skillType, bool isOver);
    void reportConversion(const std::string& oldKey, bool reportOwnKey);
    void layFloor();
    /// The cover of the piece's cell takes the hit; true when it keeps the piece.
    bool coverTakesHit();
    void scoreRemoval();
    void playRemoveSound();
    void report(const std::string& key);
    engine::Routine removal();
    engine::Routine despawnSoon();
    engine::Routine clearFlyLater();
    engine::Routine delayedBomb();
    engine::Routine hideTipsLater(float seconds);
    std::vector<CandyObj*> halfScan(BoardPosition Pos, int type, int dRow, int dCol) const;
    /// How many pieces `halfScan` would find from the piece's own cell, counted up to `most`.
    int halfScanCount(int dRow, int dCol, int most) const;
    bool stopsScan(int r, int c, int type) const;

    bool collider_ = true;
    mutable const foundation::TableRow* row_ = nullptr;  // the object row of `rowKey_`
    mutable std::string rowKey_;
    mutable signed char answers_[3]{};  // by RowAnswer: 0 not read yet, 1 yes, -1 no
    engine::Node* colourRing_ = nullptr;
    engine::RoutineId tipsHide_ = 0;
};

}  // namespace board
