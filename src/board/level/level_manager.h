#pragma once
/// The model of the level being played: read from its level file, with its goals, moves, star thresholds, colour
/// chances and the six layer grids of cell strings (indexed [row][col], row 0 at the bottom), its running score and
/// star index, and the replay help and colour help that loading applies.
#include "board/level/board_types.h"
#include "foundation/singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace board {

struct LevelObject {
    std::string key;
    int value = 0;
};

struct LevelObjectPeople {
    std::string key;
    SpritePeopleType value = SpritePeopleType::cow;
};

struct LevelMoveChangeSkill {
    SkillType key = SkillType::NONE;
    int value = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

/// One layer of cell strings, [row][col].
using LayerGrid = std::vector<std::vector<std::string>>;

class LevelManager : public foundation::Singleton<LevelManager> {
public:
    void Init();
    /// Loads level `DataManager::iSelectNowLv`: from its packed file, or from `swwwstr` when `bwww` is set. A
    /// missing or malformed file throws `engine::DataError` naming the file and the key, and `isNetLoadOver` stays
    /// false.
    /// With the developer switch `DataManager::isLocalDataLeve` set and `bwww` false, it downloads the level
    /// instead (`LoadNetData`) and loads it when it arrives.
    void LoadLevelData(bool bwww = false, std::string_view swwwstr = {});
    /// Downloads level `level` from `DataManager::Net_Address` + "/Data/level/lv" + level + ".txt" on the routine
    /// host, then loads it with `LoadLevelData(true, text)`. A failed download or a bad file is logged, and
    /// `isNetLoadOver` stays false.
    void LoadNetData(int level);
    /// Whether a download started by `LoadNetData` has not finished yet.
    static bool downloading() { return downloadsUnderWay > 0; }
    /// Reads a level text into the model for the level editor: the same reading and checks as `LoadLevelData`,
    /// but nothing of a play happens. The player's save, the win streak, the replay help and the colour help are
    /// left alone, so the model holds the file as written. Throws as `LoadLevelData`.
    void LoadLevelForEditing(std::string_view text, const std::string& file);
    /// The packed file of level `n`: "lv" + n, with "_1" for levels 1 to 100.
    static std::string levelFileName(int n, int levelSet);
    /// Fills the scripted drop lists from table "1", "1_1", "2" or "2_1".
    void duquLevel(const std::string& strLevel);
    /// Appends the '|'-separated piece keys of `str` to scripted drop list `i` (1 to 9).
    static void SaveListLevel(const std::string& str, int i);

    void AddScore(int iScore);
    int GetScore() const { return LevelScore; }
    static SpritePeopleType GetPeopleType(std::string_view name);

    static inline bool isNetLoadOver = false;
    static inline int downloadsUnderWay = 0;
    static inline int LevelScore = 0;
    static inline int iNowMove = 0;
    static inline int ilevelMove = 0;
    static inline int ifiveadd = 0, addnum = 0, AllTargetNum = 0, RemoveTargetNum = 0;
    static inline int LoseTargetNum1 = 0, LoseTargetNum2 = 0, LoseTargetNum3 = 0, LoseTargetNum4 = 0;

    bool bDIBAN = false;
    int ResTime = 300;
    bool isOpenGuide = false;
    bool bBuySetup = false;
    int bBuySetupOne = 0;
    int videoSetup = 0;
    bool bOpenNewLevel = false;
    LevelsType levelTpye = LevelsType::COMMON;
    bool isSingleRoom = false;
    bool bLose = true;
    int wolfHp = 0, wolfbout = 0;
    int iStarResult = 0;
    std::vector<LevelObject> ObjTarget;
    std::vector<LevelObjectPeople> ObjTargetPeople;
    std::vector<LevelMoveChangeSkill> RemainMoveChangeSkill;
    std::vector<LevelObject> ObjWolfTarget, ObjWolfSkill;
    int levelMasteryScore1 = 0, levelMasteryScore2 = 0, levelMasteryScore3 = 0;
    int iConfigMove = 0;
    bool bPowerFlag = true;
    int editorlevelType = 0;
    std::vector<LevelObject> gemSpawnChance;
    std::vector<LevelObject> gemSpawnChanceAll;
    Size GribVisibleSize;
    std::string LevelName;
    LayerGrid sub, top, obj, ice, transfer, barrier;
    LayerGrid GuideObj;
    bool isPlayTipWinUI = false;
    int iAllTarget = 0;
    int iLevelIndex = 0;
    bool bPower = true;
    int iPandaScore = 0;

    /// The star index and its progress after the last score: what the level screen's bar shows.
    float starProgress = 0;

private:
    void reset(int level);
    void chooseFile(int level, std::string& name);
    void applyReplayHelp(int level);
    void readLevel(const void* json, const std::string& file);
    void applyColourHelp(int level);

    bool forEditor_ = false;  // reading for the editor: no play is counted or helped
};

/// The score constants of blasts and boosters, and the small score operations.
class CalcScore : public foundation::Singleton<CalcScore> {
public:
    int iCandyBase = 20;
    int iCandyCombo = 20;
    int iSkillKillCandy = 200;
    int iCreateSkill = 500;
    int iSurplusMoveNumber = 3000;
    /// The cascade step: 1 at each player swap, raised by each removal wave.
    static inline int _iCombo = 1;

    void KillOneCandy();
    void KillCandyCombo(int iCombo);
    void SkillKillOneCandy();
    void CreateSkill();
    void SurplusMoveNumber(int iMove);
    int GetComboScore(int base) const;
};

}  // namespace board
