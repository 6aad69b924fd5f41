#pragma once
/// The game's first start step, once a process: the edition's constants, the first-start gifts, the boosters that
/// progress unlocks, the daily update check, the days since the last session and the day's challenge pick. It stays for
/// the whole run and notes the day of the session whenever the app pauses or resumes.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace foundation {

class InitGame final : public engine::Component {
public:
    static inline engine::Ref<InitGame> Action;
    /// The China edition is switched off in this build; its branches are never taken.
    static constexpr bool isChina = false;
    /// Calendar days from the last session's day to today.
    static inline int lastLoginTime = 0;

    void awake() override;
    void start() override {
        if (Action.get() == this) Init();  // a later copy only goes
    }
    void onApplicationPause(bool paused) override;

    void Init();
    /// Calendar days from the saved day of the last session to `today` (both "yyyyMMdd"). A saved day that is not
    /// a day, as a damaged save may hold, is logged and counts as today: 0.
    static int daysSinceSession(std::string_view savedDay, std::string_view today);
    /// Once a day, asks the update page of the host settings; an answer of "0" announces a newer version.
    void CheckUpdate();
    /// Once a day, picks a challenge into the first empty of the three slots; the first pick ever opens the
    /// challenges and is task 1.
    static void CheckChallengeOpen();
    /// Puts task 1 (`firstPick`) or a drawn task into the first empty slot, its counter at 0. False, with nothing
    /// stored, when every slot is full or no task fits.
    static bool AddChallenge(bool firstPick);

    // Operations that native code or scene data may call; nothing in the game does.
    /// A network time: "0", or Unix seconds in its first ten characters, noted as that moment's local day.
    static void RewardTime(const std::string& result);
    /// Fetches the map-button table below the developer address and puts it in place of the shipped one.
    void LoadAssetdDataMapBtnConf();
    /// After 2 × `index2` seconds, downloads `path` + `objName` into the save folder, unless a file of that name is
    /// there. Only a plain file name is accepted, so nothing lands outside the folder, and the file is replaced only
    /// once the new one is whole.
    void GetAssetBundleObj(std::string objName, int index, std::string path, int index2);

    /// The day of the network time; used only by the other edition's branches.
    static inline std::string sNetChinaTime;

    bool bUpdateFlag = true;
    bool bFirstInLevelS = false;
    /// Today, "yyyyMMdd", from when the object woke.
    std::string sTime;
    /// The saved first-start flag as it was before this start changed it.
    int iDB_FirstLogin = 0;
    std::string sNetTime;
};

}  // namespace foundation
