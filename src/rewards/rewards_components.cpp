#include "rewards/rewards_components.h"

#include "engine/scene/registry.h"
#include "rewards/lottery_panel.h"
#include "rewards/notice_panel.h"
#include "rewards/sign_panel.h"

namespace rewards {

void registerRewardComponents() {
    if (engine::isRegistered("SignPanel")) return;
    engine::registerComponent<SignPanel>("SignPanel");
    engine::registerComponent<NoticePanel>("NoticePanel");
    engine::registerComponent<LotteryPanel>("LotteryPanel");
}

}  // namespace rewards
