#pragma once
/// Makes the daily-reward panels known to templates.
namespace rewards {

void registerRewardComponents();

}  // namespace rewards
