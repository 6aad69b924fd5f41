#pragma once
/// Plans the local notifications when the app goes to the background: a reminder for the moment the lives are full
/// again (once a run, and only while lives are missing) and come-back reminders one, two, three and five days later.
/// The plan is the game's; delivering it is the phone's scheduler, reached through `foundation::analytics::
/// notification` (the desktop records and logs each one). Coming back to the foreground changes nothing.
///
/// It is a scene component on a root of its own. The first one woken publishes itself in `GPUSH` and keeps its root
/// across scene loads; a later copy destroys its node.
///
///     if (ads::GamePush* push = ads::GamePush::GPUSH.get()) push->PushManager();
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ads {

class GamePush final : public engine::Component {
public:
    static inline engine::Ref<GamePush> GPUSH;
    /// Delay-based requests handed to the notification bridge so far; counted from 1.
    static inline int iPushIDCount = 1;
    /// Kept from the phone's version of this class; the plan does not read them.
    static inline int iPowerFen = 3;
    static inline int iPowerMiao = 3;

    /// The lives reminder and the come-back reminders, in their order.
    static constexpr std::string_view livesText =
        "\u2764\ufe0f\u2764\ufe0fLives are restored!!!\u2764\ufe0f\u2764\ufe0f";
    struct ComeBack {
        int days;
        std::string_view text;
    };
    /// The plain forms of the come-back texts: a phone's notification font may lack the emoji of the other form.
    static constexpr ComeBack comeBacks[] = {
        {1, "Level Up Challenge"}, {2, "Free Gifts!!!"}, {3, "Collect More Stars"}, {5, "Have a check!"}};
    static constexpr std::int64_t secondsPerDay = 86400;
    /// The delay-based form refuses delays up to this many seconds.
    static constexpr int shortestDelay = 4;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    /// The whole plan, as on going to the background.
    void PushManager();
    /// The lives reminder, unless it was planned in this run or no life is missing.
    void PushPowerTip();
    /// The four come-back reminders, counted from now.
    void PushToDay();

    /// Schedules `message` at `atUnixSeconds` when that moment is still ahead; a moment now or past is dropped.
    /// False when dropped.
    bool NotificationMessage(const std::string& message, std::int64_t atUnixSeconds, bool isRepeatDay = false,
                             int p_id = 0);
    /// The same today at `hour`:00:00 local time.
    bool NotificationMessage(const std::string& message, int hour, bool isRepeatDay = false);
    /// The same at a local date and time; a date that does not exist is dropped with a log line.
    bool NotificationMessage(const std::string& message, int year, int month, int day, int hour, int minute, int second,
                             bool isRepeatDay = false);
    /// The delay-based form: only the edition with a notification bridge of its own hands it on, so here a request
    /// above `shortestDelay` seconds is only logged, and a shorter one is dropped. False when dropped.
    bool LocalNotificationPushAndroid(const std::string& message, int itime);

    /// The settings' clear button: there is nothing stored to clear.
    void TestClearDB() {}

    /// The lives reminder was planned in this run.
    bool bPowerPush = false;
};

}  // namespace ads
