#pragma once
/// The hint of a level: animated pages of its obstacles, from the level's row of table GameGuide, each with its
/// caption, turning one after another until OK is pressed. Published in `panel` while open.
///
/// A GameGuide row (keyed by the level number): "Number" picks the animation template of `N_POS3s`, "Animation"
/// names its clips, "Explain" their captions' text keys and "ATime" the seconds each stays, all joined by "|".
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace hud {

#define HINT_PANEL_WIDGETS(WIDGET, BUTTON)    \
    WIDGET(title, Text, "bg/Title")           \
    WIDGET(GuideText, Text, "bg/GuideText")   \
    WIDGET(OKText, Text, "bg/OKButton/Label") \
    WIDGET(pos, Node, "bg/Page/pos")          \
    BUTTON(OKButton, "bg/OKButton")
VANTROPE_PANEL(Hint, HINT_PANEL_WIDGETS)

class HintPanel final : public HintPanelBase {
public:
    static inline engine::Ref<HintPanel> panel;

    /// The hint animation templates, by the row's "Number".
    static constexpr std::array<const char*, 1> N_POS3s = {"Panels/Hint/Obstacles"};

    void InitUI() override;
    void OnOKButton() override;

    int index_ = 0;
    std::vector<std::string> ANames;
    std::vector<std::string> Explains;
    std::vector<float> ATimes;

private:
    engine::Routine HintAnimation();
    void caption(const std::string& key);
    engine::Ref<engine::Animator> animation_;
};

}  // namespace hud
