#pragma once
/// The backpack: twelve cells with the boosters and lives items the player holds and the timed boosters still
/// running, in a fixed order. Tapping an item shows its name and remark for a moment; for the lives items a use
/// button takes one and adds its lives. Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <array>
#include <utility>
#include <vector>

namespace rewards {

class beibaoScript;

// clang-format off
#define BEIBAO_PANEL_WIDGETS(WIDGET, BUTTON)                   \
    WIDGET(RemarkObk, Node, "Panel/bg/N_Button")               \
    WIDGET(Icon, Image, "Panel/bg/N_Button/Image")             \
    WIDGET(RemarkName, Text, "Panel/bg/N_Button/Name")         \
    WIDGET(RemarkRemark, Text, "Panel/bg/N_Button/Remark")     \
    WIDGET(UseText, Text, "Panel/bg/N_Button/UseBtn/Name (1)") \
    WIDGET(Title, Text, "Panel/bg/TitleBg/SaleTitle (1)")      \
    WIDGET(DaojuObjF, Node, "Panel/bg/bg/bg (1)/group")        \
    BUTTON(UseBtn, "Panel/bg/N_Button/UseBtn")                 \
    BUTTON(S_CloseButton, "Panel/bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(BeiBao, BEIBAO_PANEL_WIDGETS)

class BeiBaoPanel final : public BeiBaoPanelBase {
public:
    static inline engine::Ref<BeiBaoPanel> panel;
    static constexpr int cells = 12;
    static constexpr int timedBoosters = 12;
    static constexpr int oneLifeCode = 12, fiveLivesCode = 13;
    /// A timed booster shows only with more than this many seconds left.
    static constexpr long long timedShownAbove = 60;
    static constexpr const char* cellTemplate = "Rewards/BeiBaoCell";

    /// What the backpack holds now, as (code, count) pairs in the order the cells show them; timed boosters last,
    /// with their seconds left. Not cut to twelve.
    static std::vector<std::pair<int, long long>> contents();

    void InitUI() override;
    void onDestroy() override;
    void OnUseBtn() override;

    /// Rebuilds the twelve cells from what the backpack holds now.
    void Res();
    /// Shows the remark of `cell` (code `icon`) for a moment, with the use button for the lives items.
    void ShowRemark(beibaoScript& cell, int icon);
    void UseLove() { OnUseBtn(); }

    const std::array<engine::Ref<beibaoScript>, cells>& shownCells() const { return DaojuObj_; }

private:
    static engine::Routine hideRemark(engine::Ref<BeiBaoPanel> self);

    std::array<engine::Ref<beibaoScript>, cells> DaojuObj_;
    engine::Ref<beibaoScript> _beibaoScript_;
    int icon_ = 0;
    bool bres = false;
    bool bRShow = false;
};

}  // namespace rewards
