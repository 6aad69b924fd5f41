#pragma once
/// The short cheer after a won level: it may unlock the daily challenges and closes itself after a moment, which
/// lets the win finale go on; the finale records the result. Published in `panel` while open.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

namespace hud {

#define TIP_WIN_PANEL_WIDGETS(WIDGET, BUTTON) \
    WIDGET(Cheer, Node, "Cheer")              \
    WIDGET(CheerText, Text, "Cheer/Text")
VANTROPE_PANEL(TipWin, TIP_WIN_PANEL_WIDGETS)

class TipWinPanel final : public TipWinPanelBase {
public:
    static inline engine::Ref<TipWinPanel> panel;

    static constexpr float showSeconds = 1.8f;
    static constexpr int challengesFromLevel = 25;

    ui::UIType GetUIType() const override { return ui::UIType::STATIC; }
    void InitUI() override;
    /// Unlocks the daily challenges once the player reaches their level, and marks today's challenge panel due.
    static void CheckChallenge();

private:
    engine::Routine IEClose();
};

}  // namespace hud
