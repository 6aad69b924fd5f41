#pragma once
/// One row of the daily challenges panel: a task's picture, title, description, progress bar and count, up to three
/// rewards, and its two buttons. Claim pays a finished task through the map's granter and lets the day's pick
/// refill the slot; skip swaps an unfinished task for a fresh one for a little gold, once a day.
///
/// Its node (`Templates/Rewards/ChallengeRow`) holds "objImg", "objTitle", "objTitle2", "Bar/Fill" with
/// "Bar/imglineText", "reward/reward1" to "reward/reward3" each with its "Text", "N_ClaimButton" with "btn1text",
/// and "N_SkipButton" with "btn3text" and "btn2text" (the price).
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace rewards {

class ChallengeObj final : public engine::Component {
public:
    /// What a skip costs in gold.
    static constexpr int skipPrice = 10;
    static constexpr int rewardBoxes = 3;
    static constexpr const char* picturePrefix = "rewards/challenge/";

    void start() override;

    /// Fills the row with task `id` of table "Challenge" held in slot `slot` (1 to 3).
    void InitObj(int id, int slot);
    /// Claim: only a finished task; pays its rewards once and refills or removes the row.
    void Btn1();
    /// Skip: once a day, for the price, an unfinished task gives way to a drawn one.
    void Btn2();
    /// The row's texts in the current language.
    void InitLanguageFont(int id);
    /// Shows the skip as used today.
    void greySkip();

    int taskId() const { return iNowID; }
    int slot() const { return index; }
    bool claimable() const { return brewardok; }

private:
    void wireButtons();

    std::string stimetemp;  // the day the row was made, "yyyyMMdd"
    int iNowID = 0;
    int index = 0;
    bool brewardok = false;
    bool wired_ = false;
    std::string titleKey_;
    std::vector<int> items_, counts_;
};

}  // namespace rewards
