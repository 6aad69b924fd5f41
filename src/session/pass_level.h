#pragma once
/// The referee of one level: it builds the goal counters, credits every removed board object against the goals,
/// detects the win, runs the idle hint and the reshuffle of a dead board, and owns the flags that the board and the
/// panels read to know whether the level is live, won or lost. Publishes itself in `action`.
#include "board/level/board_types.h"
#include "board/level/level_manager.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace board {
class CandyObj;
}

namespace session {

class Bubble;

class PassLevel final : public engine::Component {
public:
    static inline engine::Ref<PassLevel> action;
    static inline bool isWinFlag = false;
    static inline bool isLoseFlag = false;
    static inline bool isLevelStart = false;
    static inline bool isLevelSwitch = true;
    static inline int iMoveCount = 0;
    /// Raised when the finale starts turning the moves left into specials; a subscriber sets and clears it.
    static inline std::function<void()> CloseCDKeyPanelEvent;

    std::vector<board::LevelObject> AllTarget;
    std::vector<Bubble*> AllTargetBubbles;
    int iAllTarget = 0;
    int _ShowiAllTarget = 0;
    bool isUpdate = true;
    bool isStartGame = false;
    int olddibancount = 0;
    bool isRestChange = false;
    bool bOpenBuySetupUI = false;
    float winDelayTime = 0.2f;
    int bCheckTipTime = 50;
    int targetindex = 3;  // the level-progress mark that the jelly recount lowers
    int iNowbCheckTipTime = 0;
    std::vector<glm::ivec2> ShuffleOldPos;  // (row, col)
    std::vector<board::CandyObj*> DealList;
    std::vector<board::CandyObj*> DealListOver;
    engine::Node* CandyParent = nullptr;  // where flying icons start
    engine::Node* CenterBG = nullptr;     // where the goal counters stand
    engine::Node* Screen_play = nullptr;
    // Boss levels: the wolf's life and rhythm, the moves at which it acted, and its panel.
    float wolfHp = 0, wolfHpAll = 0;
    int wolfbout = 0;
    std::vector<int> SkillList;
    bool isWolfSkill = false;
    static constexpr const char* wolfUI = "Board/WolfPanel";
    static constexpr const char* orderBox = "Board/Box";

    static constexpr const char* GCandyIco = "Board/CandyIco";
    static constexpr const char* TargetNumObj = "Board/TargetNum";
    static constexpr float cellPitch = 0.76f;
    static constexpr float shuffleFlight = 0.67f;
    static constexpr float dealSettle = 1.58f;
    static constexpr int maxDeals = 20000;
    static constexpr int strictDeals = 1000;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void RemoveTarget(engine::Vec2 position, int row, int col, const std::string& key, board::CandyObj* piece,
                      float delay);
    bool CheckPass() const;
    void Win();
    bool isCanUseSkill(bool isCheckShake) const;
    bool isTargetCandy(int candyType) const;
    bool isTarget(const std::string& key) const;
    bool CheckStartMove() const { return isStartGame; }
    void ResetNowbCheckTipTime() { iNowbCheckTipTime = 0; }
    /// The picture of a goal key's icon, or empty for a key that no table knows.
    /// The goal kind of an object key: by the table that holds it.
    static board::ObjType layerOf(const std::string& key);
    static std::string getNewSprite(const std::string& key);
    void FlyNew(engine::Node& icon, engine::Vec2 position, int row, int col, const std::string& key, Bubble& counter);
    /// Sets every jelly goal ("GD") to the jelly that stands on the board.
    void refreshTarget(int number);
    /// Whether a launcher still has shots to fire at a target, or shots in flight. A ready launcher with nothing
    /// left to aim at, or on a won level, does not count: it would hold the board up for ever.
    bool isFsqShooting() const;
    /// The cells, (row, col), that the candy launcher may paint: plain pieces that are not yet its colour and that
    /// no shot is aimed at.
    std::vector<glm::ivec2> GetSwitchSkillPos_White_List2() const;
    /// The cells that the special launcher may turn into specials: plain pieces that no shot is aimed at.
    std::vector<glm::ivec2> GetSwitchSkillPos_White_List3() const;
    void PlayLoseAn(bool bcontinue);
    void CheckLoseType();
    void overlevelGame() {}

    // Reshuffle.
    void StartCheckStalemate(bool bauto);
    void CandyShuffle(bool bFly, bool bauto);
    void CandyDeal(bool bFly, bool bauto);
    bool ReadCandyDeal(int deal);
    /// Where the automatic reshuffle gathers the pieces, in board units.
    engine::Vec2 gatherPoint() const;
    engine::Vec2 boardCentre() const;

    /// Clears the flags that belong to one level start, so that a level left in mid-move cannot block the next.
    static void resetLevelFlags();

    // The win finale: the specials left detonate, the moves left become specials that detonate, the result is
    // saved once, then the booster-unlocked panel or the win screen.
    static inline bool bReadyWinUI = true;  // cleared when the board has settled after the win
    engine::Routine PrepareKillSkill();
    engine::Routine Fase_detonate();
    engine::Routine OverGameCalc();
    /// The cells, (row, col), that may receive a moves-left special: plain pieces with no cover on their cell.
    std::vector<glm::ivec2> GetSwitchSkillPos_White_List() const;
    /// The special that every move left turns into, judged by the board's size, the score and the moves left.
    board::SkillType GetRemainSkill(int score, int movesLeft) const;
    /// The cells of the visible grid that exist.
    int GetGridNumber() const;
    engine::Routine WinChangeToSkill(int row, int col, board::SkillType skill, int index);
    engine::Routine KillSkill(float delay);
    bool haveSkill() const;
    /// Unlocks the booster that the highest level passed has reached, once; true when one was unlocked now.
    bool open_skill();
    void PlayAnimationWin1();
    /// What the win still does before the player is asked anything, or "" once it waits (the win screen's
    /// buttons, or a panel).
    std::string winBusy() const;

    // The win screen (in the level scene, under "Canvas/WinScreen").
    void PlayWinAnim();
    void PlayStarAni();
    void OpenAdForWinUI();
    void ResAdForWinUI();
    void NextBtnCallBack();
    void OnWinUIClose();
    static constexpr const char* winRibbon = "Win/WinRibbon";

private:
    void creditRemoval(engine::Vec2 position, int row, int col, const std::string& key, board::CandyObj* piece);
    /// What a credited removal sets going: a cake's gathering at its exit and the next cake's request.
    void creditedFor(board::CandyObj* piece);
    /// The effect of a cake or pie reported for any reason, counted or not, by its row's "special".
    void playGoalObjectEffect(board::CandyObj& piece, const std::string& key);
    void setUpCounters();
    /// A wolf level's goals and its panel with the life bar; a tiger level's dish under each counter.
    void setUpWolf();
    void setUpTigerDish(Bubble& counter, const board::LevelObject& goal);
    void recountFloor();
    bool matches(const std::string& counterKey, const std::string& removedKey) const;
    engine::Routine winRoutine();
    engine::Routine idleHint();
    engine::Routine reshuffle(bool bauto);
    engine::Routine loseWatch(bool bcontinue);
    void OpenBuySetupUI();
    void lose();
    void saveResultOnce();
    bool winStarted_ = false;
    bool finaleRunning_ = false;
    bool finaleSettling_ = false;  // the last detonations have begun
    bool resultSaved_ = false;
};

/// The counter x positions for 1 to 5 goals, in world units as the level screen lays them.
float counterX(int goals, int index);

/// On a way out of a level to the map: when the level was opened for a replay (`bOpenReplay`), ends it and asks the
/// map to open the same level again.
void endOpenReplay();

}  // namespace session
