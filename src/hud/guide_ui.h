#pragma once
/// The tutorial's overlay: the dark mask, the mascot with the speech bubble, the next button and the skip button,
/// and the hand that shows the guided swap. Its `Guide` makes it from its template for the length of the tutorial;
/// while it exists (`action`) other parts treat a tutorial step as on screen.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace hud {

class GuideUI final : public engine::Component {
public:
    static inline engine::Ref<GuideUI> action;
    /// The hand's template.
    static constexpr const char* guide_icon_hand = "Tutorial/Hand";
    /// The bubble's two sizes: with room for the next button below the words, and without.
    static constexpr engine::Vec2 bubbleWithButton{470, 250};
    static constexpr engine::Vec2 bubbleAlone{470, 190};
    static constexpr float handSwipe = 1.5f;            // seconds from the first piece to the second
    static constexpr engine::Vec2 bubblePlace{78, 18};  // the bubble in the bubble group, beside the mascot
    static constexpr engine::Vec2 textInset{-64, -52};  // the words' stretch inside the bubble
    static constexpr float buttonBelowRim = 6;

    engine::Ref<engine::Node> BtnObj;
    engine::Ref<engine::Node> BtnObjF;
    engine::Ref<engine::Node> skipBtnObj;
    engine::Ref<engine::Node> skipBtnPos;
    engine::Ref<engine::Node> GuideObj;  // the bubble with the mascot
    engine::Ref<engine::Text> GuideText;
    engine::Ref<engine::Text> clicktext;
    engine::Ref<engine::Node> _guide_icon_hand;
    engine::Ref<engine::Node> bgMask;
    bool bClickBtn = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void Inithide();
    void ShowBgMask();
    void HideBgMask();
    /// The skip button to its usual place, or to the next button's place (which stays hidden).
    void BackPos();
    void changePos();
    void ShowGuideObjText(const std::string& key, bool OneEnter, bool bBtn);
    void SetGuideTextLocalPost(engine::Vec2 position);
    /// The hand between the two pieces of the guided swap, when the step marks exactly two.
    void moveCandyLoop();
    void ShowGuideBtnText(const std::string& text, bool OneEnter);
    /// The caption of the next button: "Done" on the last step.
    void SetDone(bool done);
    void ClickNext();
    void SkipGuid();

private:
    engine::Node& part(const char* path) const;
    engine::Tween handLoop_;
};

}  // namespace hud
