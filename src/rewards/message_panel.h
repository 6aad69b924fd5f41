#pragma once
/// The message list that the map's menu opens. No messages come in this edition, so it shows its title and the
/// line that says so. Its connect group (a social-network sign-in that does nothing here) is built but kept hidden
/// by the shipped layout. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace rewards {

// clang-format off
#define MESSAGE_PANEL_WIDGETS(WIDGET, BUTTON)                                                        \
    WIDGET(bg, Node, "bg")                                                                           \
    WIDGET(MessageTitle, Text, "bg/Title/Title")                                                     \
    WIDGET(MessAgeText, Text, "bg/MessageText")                                                      \
    WIDGET(MsgParent, Node, "bg/messages_img_1/Messagegrid")                                         \
    WIDGET(NoFaceBookLogin, Node, "bg/messages_img_1/NoFaceBookLogin")                               \
    WIDGET(ConnectRemark, Text, "bg/messages_img_1/NoFaceBookLogin/ConnectRemark")                   \
    WIDGET(Setting_Connect, Text, "bg/messages_img_1/NoFaceBookLogin/FacebookLogin_Button/Setting_Connect") \
    BUTTON(FacebookLogin_Button, "bg/messages_img_1/NoFaceBookLogin/FacebookLogin_Button")           \
    BUTTON(S_CloseButton, "bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Message, MESSAGE_PANEL_WIDGETS)

class MessagePanel final : public MessagePanelBase {
public:
    static inline engine::Ref<MessagePanel> panel;
    void InitUI() override;
    void onDestroy() override;

    /// Shows "count / No messages…" on the count line, or switches it off for a count of 1000 or more.
    void UpdateMesCount(int count);

    int iNowCount = 0;
};

}  // namespace rewards
