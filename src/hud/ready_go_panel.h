#pragma once
/// The ready-go banner: it drops in when a level starts with the level's number and what the level asks for,
/// closes itself a second later, and with its close the level goes live and the level's tutorial starts. When the
/// level has a hint page, the hint panel opens as the banner leaves.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

namespace hud {

#define READY_GO_PANEL_WIDGETS(WIDGET, BUTTON) \
    WIDGET(TextRemark, Text, "bg/TextRemark")  \
    WIDGET(Title, Text, "bg/Ribbon/Title")
VANTROPE_PANEL(ReadyGo, READY_GO_PANEL_WIDGETS)

class ReadyGoPanel final : public ReadyGoPanelBase {
public:
    static inline engine::Ref<ReadyGoPanel> panel;
    /// Counts down in tenths of a second from each banner; 2 when the game starts.
    static inline int iCountTime = 2;
    static constexpr float iCloseTime = 1;

    bool bClose = false;

    void InitUI() override;
    void InitLanguageFont();
    engine::Routine OnEnter() override;
    void OnExitBase(bool isShowExit, bool closeMsk) override;
    void OnExit() override;
    void onDestroy() override;

    /// Opens the banner for the level that starts; when it cannot open, the level goes live at once.
    static void Open();

private:
    engine::Routine IEClose();
    engine::Routine CountTime();
    void close();
};

}  // namespace hud
