#pragma once
/// The pages of the online account, the lives that friends send and the friends themselves. This edition has no
/// online account, so each page says so and only its close button acts; their other buttons (sign in,
/// achievements, ranking, ask for lives, select all, connect) do nothing and the shipped layouts hide them.
/// Nothing in the game opens these pages yet.
#include "ui/panel_declaration.h"

namespace settings {

// clang-format off
#define LOGIN_PANEL_WIDGETS(WIDGET, BUTTON)                   \
    WIDGET(title, Text, "bg/Title")                           \
    WIDGET(text, Text, "bg/Text")                             \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                 \
    BUTTON(SignButton, "bg/SignInPanel/SignButton")           \
    BUTTON(chengjiuBtn, "bg/SignInPanel/chengjiuBtn")         \
    BUTTON(paihangBtn, "bg/SignInPanel/paihangBtn")           \
    BUTTON(chengjiuBtn1, "bg/SignOutPanel/chengjiuBtn1")      \
    BUTTON(paihangBtn1, "bg/SignOutPanel/paihangBtn1")

#define LIVES_PANEL_WIDGETS(WIDGET, BUTTON)                   \
    WIDGET(title, Text, "bg/Title")                           \
    WIDGET(text, Text, "bg/Text")                             \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                 \
    BUTTON(Live_Button, "bg/Live_Button")                     \
    BUTTON(SelectAll_Button, "bg/SelectAll_Button")

#define FRIENDS_PANEL_WIDGETS(WIDGET, BUTTON)                 \
    WIDGET(title, Text, "bg/Title")                           \
    WIDGET(text, Text, "bg/Text")                             \
    BUTTON(S_CloseButton, "S_CloseButton")                    \
    BUTTON(Connect_Button, "bg/Connect_Button")
// clang-format on
VANTROPE_PANEL(Login, LOGIN_PANEL_WIDGETS)
VANTROPE_PANEL(Lives, LIVES_PANEL_WIDGETS)
VANTROPE_PANEL(Friends, FRIENDS_PANEL_WIDGETS)

/// Each page only puts its words in place; the buttons keep the generated handlers.
class LoginPanel final : public LoginPanelBase {
public:
    void InitUI() override;
};

class LivesPanel final : public LivesPanelBase {
public:
    void InitUI() override;
};

class FriendsPanel final : public FriendsPanelBase {
public:
    void InitUI() override;
};

}  // namespace settings
