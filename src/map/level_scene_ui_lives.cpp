// The lives clock of the map: the saved lives brought up to date every second, and the countdowns.
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"

#include <fmt/format.h>

namespace map {
namespace {
constexpr int secondsPerMinute = 60, secondsPerHour = 3600;
}

std::string LevelSceneUI::clockText(std::int64_t seconds, bool withHours) {
    if (seconds < 0) seconds = 0;
    if (withHours)
        return fmt::format("{:02}:{:02}:{:02}", seconds / secondsPerHour, seconds % secondsPerHour / secondsPerMinute,
                           seconds % secondsPerMinute);
    return fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

void LevelSceneUI::CalcTime() {
    // The game's one refill rule: a life back every refill period until the lives are full; a full instant further
    // off than the missing lives can need (a clock set back) takes no life away and never goes below none.
    iRtime = foundation::UserManager::Instance().refreshLives();
}

void LevelSceneUI::LoadTime() {
    show("TimeFull", false);
    show("Time0", false);
    if (iRtime > 0) setText("Time0", clockText(iRtime, false));
}

void LevelSceneUI::LoadLove() {
    setText("LoveText", std::to_string(foundation::UserManager::Instance().getPower()));
    // The lives' "+" follows the count: offered only while lives are missing.
    show("addStar", livesShopOffered());
}

void LevelSceneUI::startLives() {
    auto& user = foundation::UserManager::Instance();
    if (user.getLoveInfinite() > 0 && user.getPower() < refillLivesMax) {
        setText("Time", clockText(user.getLoveInfinite(), true));
        startRoutine(unlimitedRoutine());
    } else {
        CalcTime();
        LoadTime();
        LoadLove();
        startRoutine(livesRoutine());
    }
    show("LoveTimeObj", false);
    show("LoveInfiniteTimeObj", false);
}

engine::Routine LevelSceneUI::livesRoutine() {
    for (;;) {
        co_await engine::seconds(1);
        if (foundation::UserManager::Instance().getLoveInfinite() > 0) {
            startRoutine(unlimitedRoutine());
            co_return;
        }
        CalcTime();
        LoadTime();
        LoadLove();
        show("LoveTimeObj", false);
        show("LoveInfiniteTimeObj", false);
    }
}

engine::Routine LevelSceneUI::unlimitedRoutine() {
    for (;;) {
        co_await engine::seconds(1);
        const std::int64_t left = foundation::UserManager::Instance().getLoveInfinite();
        if (left <= 0) {
            startRoutine(livesRoutine());
            co_return;
        }
        setText("Time", clockText(left, true));
        show("LoveTimeObj", false);
        show("LoveInfiniteTimeObj", false);
    }
}

}  // namespace map
