/*
 * Plans local notifications whenever the app is paused. `onApplicationPause` calls `PushManager`,
 * which plans the lives reminder and then the come-back reminders. These, like the hour and date
 * forms, end in the `NotificationMessage` overload that takes Unix seconds, where past moments are
 * dropped and the rest go to `analytics::notification`. The delay-based form stands apart and only
 * logs.
 */
#include "ads/game_push.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "platform/wall_clock.h"

#include <fmt/format.h>

namespace ads {
namespace {

namespace keys = foundation::keys;

// The lives reminder is only worth planning while at least one life is missing.
constexpr int fewestLivesWhenFull = 5;

}  // namespace

void GamePush::awake() {
    if (GamePush* first = GPUSH.get(); first && first != this) {
        node().destroy();
        return;
    }
    GPUSH = engine::Ref<GamePush>(*this);
    node().keepAcrossLoads();
}

void GamePush::start() {
    if (!GPUSH) GPUSH = engine::Ref<GamePush>(*this);
}

void GamePush::onDestroy() {
    if (GPUSH.get() == this) GPUSH.reset();
}

void GamePush::onApplicationPause(bool paused) {
    if (paused) PushManager();
}

void GamePush::PushManager() {
    // The edition with its own notification bridge also plans test, gift and meal reminders here; this one does not.
    PushPowerTip();
    PushToDay();
}

void GamePush::PushPowerTip() {
    // The flag is set only once the checks below have passed, so a pause with full or infinite
    // lives leaves the reminder open for a later pause.
    if (bPowerPush) return;
    foundation::DataManager& data = foundation::DataManager::Instance();
    // A missing lives entry reads as 0 and so counts as lives missing.
    if (data.GetDBKey(keys::lives, 0) >= fewestLivesWhenFull) return;
    if (foundation::UserManager::Instance().getLoveInfinite() > 0) return;
    bPowerPush = true;
    const std::int64_t now = foundation::Util::GetNowTime();
    const std::int64_t remaining = data.GetDBKey(keys::livesFullAt, std::int64_t(0)) - now;
    // The sum is simply the saved full-lives moment: with now 1000 and 1600 saved, 600 remain and
    // the reminder is set for 1600. It must stay a 64-bit value, since a plain `int` would select
    // the overload that takes an hour.
    NotificationMessage(std::string(livesText), now + remaining);
}

void GamePush::PushToDay() {
    const std::int64_t now = foundation::Util::GetNowTime();
    // No flag guards this loop, so each pause hands over all four again, counted from that pause.
    // The three-day one lies 3 * 86400 = 259200 seconds ahead.
    for (const ComeBack& comeBack : comeBacks)
        NotificationMessage(std::string(comeBack.text), now + comeBack.days * secondsPerDay);
}

bool GamePush::NotificationMessage(const std::string& message, std::int64_t atUnixSeconds, bool isRepeatDay, int p_id) {
    // A moment equal to now counts as past.
    if (atUnixSeconds <= foundation::Util::GetNowTime()) {
        engine::log::info("notification \"{}\" dropped: its moment {} has passed", message, atUnixSeconds);
        return false;
    }
    (void)isRepeatDay;  // the plan repeats nothing, and the scheduler keeps no ids
    (void)p_id;
    foundation::analytics::notification(message, atUnixSeconds);
    return true;
}

bool GamePush::NotificationMessage(const std::string& message, int hour, bool isRepeatDay) {
    const platform::DateTime today = platform::WallClock::localParts(foundation::Util::GetNowTime());
    // An hour already gone today is not moved to tomorrow: at 15:00, a request for hour 9 is
    // dropped by the Unix-seconds form.
    return NotificationMessage(message, today.year, today.month, today.day, hour, 0, 0, isRepeatDay);
}

bool GamePush::NotificationMessage(const std::string& message, int year, int month, int day, int hour, int minute,
                                   int second, bool isRepeatDay) {
    const std::string local =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    // The zero-padded text lets the parser judge the date, so a day such as 30 February yields no
    // value instead of rolling into March.
    const std::optional<std::int64_t> at = platform::WallClock::parseLocal(local);
    if (!at) {
        engine::log::info("notification \"{}\" dropped: {} is no local time", message, local);
        return false;
    }
    return NotificationMessage(message, *at, isRepeatDay);
}

bool GamePush::LocalNotificationPushAndroid(const std::string& message, int itime) {
    // The limit itself is refused: 4 seconds is dropped, 5 is accepted.
    if (itime <= shortestDelay) {
        engine::log::info("notification \"{}\" dropped: a delay of {} s is too short", message, itime);
        return false;
    }
    // Only the edition with a notification bridge of its own hands the request on (and counts it).
    engine::log::info("notification \"{}\" asked in {} s", message, itime);
    return true;
}

}  // namespace ads
