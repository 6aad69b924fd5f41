#include "rewards/rewards_components.h"

#include "engine/scene/registry.h"
#include "rewards/challenge_obj.h"
#include "rewards/challenge_panel.h"
#include "rewards/chest_panel.h"
#include "rewards/lottery_panel.h"
#include "rewards/notice_panel.h"
#include "rewards/sign_panel.h"

namespace rewards {

void registerRewardComponents() {
    if (engine::isRegistered("SignPanel")) return;
    engine::registerComponent<SignPanel>("SignPanel");
    engine::registerComponent<NoticePanel>("NoticePanel");
    engine::registerComponent<baoxiangPanel>("BaoxiangPanel");
    engine::registerComponent<ChallengePanel>("ChallengePanel");
    engine::registerComponent<ChallengeObj>("ChallengeObj");
    engine::registerComponent<LotteryPanel>("LotteryPanel");
}

}  // namespace rewards
