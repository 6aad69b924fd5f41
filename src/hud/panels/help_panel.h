#pragma once
/// The rules in eleven picture pages: the next button slides the following page in, and closes the panel after
/// the last. Published in `panel` while open.
#include "engine/tween/tween.h"
#include "ui/panel_declaration.h"

#include <string>

namespace hud {

// clang-format off
#define HELP_PANEL_WIDGETS(WIDGET, BUTTON)                      \
    WIDGET(Title, Text, "bg/Title")                             \
    WIDGET(Pos, Node, "bg/Page/Pos")                            \
    WIDGET(ExplainImage, Image, "bg/Page/Pos/ExplainImage")     \
    WIDGET(ExplainText, Text, "bg/Page/Pos/ExplainText")        \
    WIDGET(RateText, Text, "bg/RateText")                       \
    WIDGET(NextText, Text, "bg/NextButton/Label")               \
    BUTTON(NextButton, "bg/NextButton")                         \
    BUTTON(S_CloseButton, "bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Help, HELP_PANEL_WIDGETS)

class HelpPanel final : public HelpPanelBase {
public:
    static inline engine::Ref<HelpPanel> panel;

    static constexpr int MaxIndex = 11;
    static constexpr float slideFrom = 650;
    static constexpr float slideSeconds = 0.4f;

    /// The picture of page `index` (from 0).
    static std::string Helpsprite(int index);

    void InitUI() override;
    void InitLanguageFont();
    void OnNextButton() override;

    int index_ = 0;

private:
    void showPage();
    engine::Tween tweener;
};

}  // namespace hud
