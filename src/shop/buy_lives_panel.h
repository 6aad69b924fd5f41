#pragma once
/// The lives shop: the lives held out of five, the time to the next life, and a refill of the missing lives for
/// 60 gold (the gold shop opens instead when gold is short). With full or unlimited lives it says so and closes.
/// The video button plays only where the desktop build pays it directly; on phones it stays idle and is not shown.
/// Published in `panel` while open.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define BUY_LIVES_PANEL_WIDGETS(WIDGET, BUTTON)                    \
    WIDGET(BuyliveTitle, Text, "bg/Ribbon/Title")                  \
    WIDGET(LivesText, Text, "bg/Heart/Count")                      \
    WIDGET(remark, Text, "bg/remark")                              \
    WIDGET(FullTime, Text, "bg/FullTime")                          \
    WIDGET(RefillText, Text, "bg/Retryt_BUtton/Label")             \
    WIDGET(freeText, Text, "bg/advertisingButton/Label")           \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                      \
    BUTTON(Retryt_BUtton, "bg/Retryt_BUtton")                      \
    BUTTON(advertisingButton, "bg/advertisingButton")
// clang-format on
VANTROPE_PANEL(BuyLives, BUY_LIVES_PANEL_WIDGETS)

class BuyLivesPanel final : public BuyLivesPanelBase {
public:
    static inline engine::Ref<BuyLivesPanel> panel;
    static constexpr int refillPrice = 60;
    static constexpr const char* refillDayKey = "DB_FirstBuyPower";
    static constexpr const char* videoTag = "BuyLives";
    /// The seconds to the next life, set by whoever opens the panel (the map knows them).
    static inline int nextLifeSeconds = 0;

    void InitUI() override;
    void OnRetryt_BUtton() override;
    void OnadvertisingButton() override;
    void OnResumeBase() override;
    void onDestroy() override;

    /// The refill as the button makes it after its press.
    void refill();

    int iRtime = 0;
    bool buyOk = false;

private:
    engine::Routine countdown();
    void showLives();
    void showTime();
    static void toast(const char* text);
};

}  // namespace shop
