#pragma once
/// A one-button notice whose text follows `DataManager::NoticePattern`: 1 after the settings' Save, 2 after Load
/// (both say that progress is saved on this device by itself, since neither has more to do here), 3 while an ad
/// loads. OK ends the step it stands for; for all three that is closing. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace rewards {

// clang-format off
#define NOTICE_PANEL_WIDGETS(WIDGET, BUTTON)           \
    WIDGET(bg, Node, "bg")                             \
    WIDGET(figure, Image, "bg/figure")                 \
    WIDGET(Title, Text, "bg/Title")                    \
    WIDGET(bg1, Image, "bg/bg1")                       \
    WIDGET(Explain, Text, "bg/bg1/Explain")            \
    WIDGET(OkText, Text, "bg/OKButton/OkText")         \
    BUTTON(OKButton, "bg/OKButton")                    \
    BUTTON(S_CloseButton, "bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Notice, NOTICE_PANEL_WIDGETS)

class NoticePanel final : public NoticePanelBase {
public:
    static inline engine::Ref<NoticePanel> panel;
    static constexpr int savePattern = 1, loadPattern = 2, adsPattern = 3;

    void InitUI() override;
    void OnOKButton() override;

    /// The settings' Save and Load: progress is already saved as it is made, so each only closes the notice.
    void SaveData();
    void LoadData();

    int NoticePattern = 0;
};

}  // namespace rewards
