/*
 * Enters the reward panels and cells in the engine's component registry, under the names by which
 * layouts ask for them.
 */
#include "rewards/rewards_components.h"

#include "engine/scene/registry.h"
#include "rewards/activity_panel.h"
#include "rewards/award_catalogue_panel.h"
#include "rewards/beibao_cell.h"
#include "rewards/beibao_panel.h"
#include "rewards/challenge_obj.h"
#include "rewards/challenge_panel.h"
#include "rewards/chest_panel.h"
#include "rewards/lottery_panel.h"
#include "rewards/message_panel.h"
#include "rewards/notice_panel.h"
#include "rewards/sign_panel.h"
#include "rewards/special_awards_panel.h"

namespace rewards {

void registerRewardComponents() {
    // "SignPanel" stands for the whole group, so a second call changes nothing. It must stay in
    // the list below: without it, this test would no longer notice an earlier call.
    if (engine::isRegistered("SignPanel")) return;
    engine::registerComponent<SignPanel>("SignPanel");
    engine::registerComponent<NoticePanel>("NoticePanel");
    // The string is the name that counts, not the class: renaming `baoxiangPanel` leaves layouts
    // working, while changing the string cuts off those that use it.
    engine::registerComponent<baoxiangPanel>("BaoxiangPanel");
    engine::registerComponent<ChallengePanel>("ChallengePanel");
    engine::registerComponent<ChallengeObj>("ChallengeObj");
    engine::registerComponent<LotteryPanel>("LotteryPanel");
    engine::registerComponent<SpecialAwardsPanel>("SpecialAwardsPanel");
    engine::registerComponent<AwardCataloguePanel>("AwardCataloguePanel");
    engine::registerComponent<BeiBaoPanel>("BeiBaoPanel");
    engine::registerComponent<MessagePanel>("MessagePanel");
    engine::registerComponent<activityPanel>("ActivityPanel");  // layouts name components capitalised
    engine::registerComponent<beibaoScript>("BeibaoScript");    // layouts name components capitalised
}

}  // namespace rewards
