#pragma once
/// The game's first start step, once a process: the edition's constants, the first-start gifts, the boosters that
/// progress unlocks, the days since the last session and the day's challenge pick. It stays for the whole run and
/// notes the day of the session whenever the app pauses or resumes.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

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
    /// Picks the day's challenge into the first empty of the three slots.
    static void CheckChallengeOpen();

    bool bUpdateFlag = true;
    bool bFirstInLevelS = false;
    /// Today, "yyyyMMdd", from when the object woke.
    std::string sTime;
    /// The saved first-start flag as it was before this start changed it.
    int iDB_FirstLogin = 0;
    std::string sNetTime;
};

}  // namespace foundation
