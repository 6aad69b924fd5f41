#pragma once
/// The daily challenges panel: one row for each filled slot of the three, each with its task, progress, rewards,
/// claim and skip, or a single line that says no task waits. It opens from the map's challenge button and builds
/// its rows afresh from the saved slots at every opening.
#include "ui/panel_declaration.h"

#include <array>

namespace rewards {

class ChallengeObj;

// clang-format off
#define CHALLENGE_PANEL_WIDGETS(WIDGET, BUTTON)      \
    WIDGET(title, Text, "bg/Ribbon/Title")           \
    WIDGET(ChallengeFather, Node, "bg/ChallengeFather") \
    BUTTON(S_CloseButton, "bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Challenge, CHALLENGE_PANEL_WIDGETS)

class ChallengePanel final : public ChallengePanelBase {
public:
    /// The open panel, or null.
    static inline engine::Ref<ChallengePanel> panel;
    /// The templates of a row and of the placeholder line.
    static constexpr const char* rowTemplate = "Rewards/ChallengeRow";
    static constexpr const char* nullTemplate = "Rewards/ChallengeNull";

    void InitUI() override;
    void onDestroy() override;

    /// Adds the placeholder line once, when a slot is empty.
    void AddNull();
    /// Greys the skip button of the first row still shown, once the day's skip is used.
    void Resbtn2();

    /// The row of slot 1 to 3, or null.
    ChallengeObj* row(int slot) const;
    /// Rows made at opening; a claimed row that goes does not lower it.
    int iCount = 0;

private:
    void addNullLine(int slot);
    void placeRows();
    void fitPage();

    std::array<engine::Ref<ChallengeObj>, 3> rows_;
    std::array<int, 3> ids_{};
    bool bnull = true;
};

}  // namespace rewards
