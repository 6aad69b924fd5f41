#pragma once
/// The keeper of what the whole game shares: the tables and configuration read once at start, the run-time flags
/// that several parts of the game read and write, and the way to the player's saved keys and the wall clock.
///
/// The app lends it its services once, before anything asks for a table, a key or the time:
///
///     DataManager::Instance().attach(resources, preferences, clock, host.platform);
///     DataManager::Instance().LocalStaticLoadData();  // throws, naming the file and line, on bad data
///
/// Saved keys are integers, floats and texts by name. A key never written, or written as another kind, reads as
/// the caller's default; an integer read as `int` that does not fit reads as the default too.
#include "engine/core/geometry.h"
#include "foundation/game_tables.h"
#include "foundation/language_type.h"
#include "foundation/scene_type.h"
#include "foundation/singleton.h"
#include "platform/host_config.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Resources;
}  // namespace engine

namespace platform {
class AppServices;
class Http;
class Files;
class Preferences;
class WallClock;
struct DateTime;
}  // namespace platform

namespace foundation {

class DataManager : public Singleton<DataManager>, public GameTables {
public:
    // What the app lends the game for the run. Asking for one before `attach` throws `engine::Error`.
    void attach(engine::Resources& resources, platform::Preferences& preferences, const platform::WallClock& clock,
                platform::PlatformId platform);
    void detach();
    bool attached() const { return preferences_ != nullptr; }
    engine::Resources& resources() const;
    platform::Preferences& preferences() const;
    const platform::WallClock& clock() const;
    platform::PlatformId platform() const { return platform_; }

    /// The one load at start; later calls do nothing. Throws `engine::DataError` for a missing or bad file.
    void LocalStaticLoadData();
    /// One table: the resource "Data/" + name + ".txt", or, with `fromText`, the given text (a downloaded table).
    Table LoadData(std::string_view name, bool fromText = false, std::string_view text = {}) const;

    // Saved keys.
    int GetDBKey(std::string_view key, int fallback) const;
    std::int64_t GetDBKey(std::string_view key, std::int64_t fallback) const;
    float GetDBKey(std::string_view key, float fallback) const;
    double GetDBKey(std::string_view key, double fallback) const;
    std::string GetDBKey(std::string_view key, std::string_view fallback) const;
    void SaveDBKey(std::string_view key, int value);
    void SaveDBKey(std::string_view key, std::int64_t value);
    void SaveDBKey(std::string_view key, float value);
    void SaveDBKey(std::string_view key, double value);
    void SaveDBKey(std::string_view key, std::string_view value);

    /// Stores the switches (0 on, 1 off); the switches in memory stay as they are.
    void SaveSoundSetting(bool music, bool sound);
    /// Once per run: the switches in memory from the store, on unless stored as off.
    void loadSoundSetting();
    /// `iPowerTime` from its key, which is written as 0 when it reads 0.
    void LoadPowerTime();
    /// The progress counter of daily challenge task `number` that watches `titleKey`.
    int getChallenge(std::string_view titleKey, int number) const;
    /// Raises by `_icount` the progress of the slots whose task watches `stitlekey`, never past a task's target:
    /// the first such slot takes what it lacks, the next one the rest less what the first already had. With
    /// `bclear`, sets task `_id`'s counter on `stitlekey` to 0 instead.
    void SetChallenge(std::string_view stitlekey, int _icount, bool bclear = false, int _id = 0);

    /// Unix seconds now.
    std::int64_t GetAudioNowTime() const;
    /// Seconds from 1 January 1970 00:00 to a local time, both read on the local calendar.
    static std::int64_t DateTimeToStamp(const platform::DateTime& localTime);

    /// The world position of a board cell; row 0 is the bottom row.
    static engine::Vec2 GetPositionByRowCol(int row, int col);
    /// Moves a node by (x, y) from where it stands.
    static void VerifyLocalPosition(engine::Node& node, float x, float y);

    // Run-time state shared across the game.
    bool isLoad = true;               // the tables are not read yet
    static inline int RunSystem = 0;  // run mode for building file paths; 1 once loaded
    static inline bool isLocalPackage = true;
    static inline bool isLocalDataLeve = false;  // developer switch: level files from `Net_Address`
    static inline std::string Net_Address;       // base of the developer downloads: the shipped data folder
    static inline bool isPlayDebug = false;      // developer switch of the in-level debug button
    static inline bool IsplayAd = false;         // developer switch of the rewarded-video log line
    static constexpr bool b_isGoolge = true;     // the store edition of this build
    static constexpr bool b_isIOS = false;
    bool b_openGoolgeVideo = true;
    // Windows: one is open (the others wait); the gold or lives shop was opened from the map's counters; the map is
    // moving to a level; and what the end of a window's exit opens next.
    bool bGameingOpenUI = false;
    bool OpenUILive_Money = false;
    bool bLevelMoveing = false;   // the avatar walks to a newly opened level: level buttons ignore presses
    bool bLevelMoveing2 = false;  // the map's arrival has not finished: level buttons ignore presses
    bool bBuyLivesUI = false;
    bool bOpenShopUI = false;
    bool bOpenSign = false;
    bool bOpenExitUI = false;
    int NoticePattern = 0;  // the notice that the settings open: 1 after Save, 2 after Load, 3 while an ad loads
    bool bFreeDrops = false;
    bool OpenVipTemp = false;
    int iLoveMaxAll = 30;  // most lives that refill; set at start
    EnumSceneType ChangeSceneType = EnumSceneType::None;
    static inline int iSelectNowLv = 1;
    static inline bool IsLoadLevel = false;  // the level editor opens on the level `iSelectNowLv`
    static inline bool isreplay = false;
    static inline bool bClick = true;  // buttons react only while set
    static constexpr float btnAnimationTime = 0.2f;
    static inline bool bRemindSwitch = true;  // the idle hint and the dead-board test run; off during a tutorial
    static inline bool bSkillIng = false;     // a board routine or booster runs; input and boosters wait
    bool bplayGameSkill = false;              // level-start placements run
    bool MusicSwitch = true;
    bool SoundSwitch = true;
    bool bChange_BG_Music = false;          // a level's music was replaced by the win, boss or lose track or stopped
    static inline bool isrNetData = false;  // developer switch: the effect player finds every clip when it is made
    static inline std::string Language = "English";  // the UI language: a column of the Language table
    static inline LanguageType LanguageTp = LanguageType::English;
    static inline std::string MyTMP_FontAsset;  // the fonts that start-up chose; the texts follow `Language`
    static inline bool rate = false;
    static constexpr int iLevelMax = 800;
    static constexpr int iMapSize = 81;
    static constexpr int oneMapCount = 10;
    static constexpr int mapLoopCount = 40;
    static constexpr float CandySzie = 0.76f;  // edge of a board cell in world units
    static inline int LoadingSceneImageIndex = 0;
    /// The web and the persistent data folder, given by the app; null and empty in tests that need neither.
    static inline platform::Http* web = nullptr;
    static inline platform::Files* savedFiles = nullptr;
    /// The phone's small services (online, links, quitting, vibration); null in tests that need none.
    static inline platform::AppServices* services = nullptr;
    /// The public time service's address from the host settings; empty: no request is made.
    static inline std::string timeServiceAddress;
    /// The page that answers "0" when a newer version of the game exists; empty: the game never asks.
    static inline std::string updateCheckAddress;
    /// The store's price text of each product id, as the store sent it; none until it has.
    static inline std::optional<std::map<std::string, std::string, std::less<>>> CommodityPricesDic;
    bool IsSignTan = false;             // the sign-in panel may open on the map
    static inline bool isLook = false;  // the gold shop was opened from the love sale

    // Set when a level loads: the replay help, the rating prompt and the piggy bank's booster cell.
    bool bRateUsUIOpen = false;
    static inline bool HaveFeizhu = false;
    static inline int SkillRow = -1, SkillCol = -1;
    bool bRetrySkill1 = false;  // retry placements for the HUD at the level's start
    bool bRetrySkill2 = false;
    bool bRetryAdd2Skill = false;
    bool bSelectPlaySkill3 = false;  // the third pre-level booster is chosen for this level
    // The first two pre-level boosters chosen (the win-streak rewards are below).
    bool bSelectPlaySkill1 = false;
    bool bRetry = false;  // this level was entered with the first retry reward
    bool bSelectPlaySkill2 = false;
    int OpenBuySkillSwitchIconType = 0;  // the booster that the booster shop offers when it opens
    // The panda's aiming: on, asked for by its button, and the pieces it took so far.
    static inline bool isPanda = false;
    static inline bool NowPanda = false;
    static inline int iPandaCount = 0;
    static inline bool isShowAD = false;  // a banner stands under the level screen's bottom bar
    // The item that the gold shop's daily row offers for confirmation: its item number, its row in the daily list,
    // its name and remark keys, how many and for how much gold.
    int BuySkillIndex = 0, BuySkillId = 0, BuySkillCount = 0, BuySkillMoney = 0;
    std::string BuySkillName, BuySkillIntro;
    bool bLoseTip = false;
    int iLoseTipCount1 = 0;  // the lose panel's hint: what was still to collect, and of which key
    std::string iLoseTipCount2;
    /// The scripted drops of the first two levels: piece keys for each column, taken from the top.
    std::array<std::vector<std::string>, 9> level{};
    static inline bool WininrowPanelOpenReward = false;
    static inline int WininrowCount = 0;
    // Leaving a level: the map opens level `iReplay` again when `bReplay` is set; `bOpenReplay` asks the pause
    // panel's way out to end the level first. Moves were just bought (`isBuyStep`); continue offers shown this run.
    static inline bool bReplay = false;
    static inline int iReplay = 0;
    static inline bool bOpenReplay = false;
    static inline bool isBuyStep = false;
    static inline int LoseBuyStepCount = 0;
    /// The rewards of a win streak that the next level starts with: a colour ball, a striped candy and a bomb.
    static inline bool blianxujiangliCaiqiu = false;
    static inline bool blianxujianglihengxiang = false;
    static inline bool blianxujianglizadan = false;
    /// The booster that the booster-unlocked panel shows, by its reward item number (1 spoon, 2 shuffle, 3 brush,
    /// 4 dropper, 5 cream).
    static inline int FreeDropsID = 0;
    static inline int FreeDropsCount = 0;
    /// The reward item of the map's booster tip last shown.
    static inline int iClickRewardBtnLVID = 0;
    /// The star activity's switch: nothing in this edition turns it on.
    static inline bool XingHuoDong = false;
    int iPowerTime = 0;

private:
    void IniRunSystemConfig();

    engine::Resources* resources_ = nullptr;
    platform::Preferences* preferences_ = nullptr;
    const platform::WallClock* clock_ = nullptr;
    platform::PlatformId platform_ = platform::PlatformId::Android;
    bool soundSettingLoaded_ = false;
};

}  // namespace foundation
