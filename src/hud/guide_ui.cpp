/*
 * Shows and hides the parts of the tutorial's overlay and passes its taps back to Guide. For each
 * step Guide calls Inithide first, then the Show and position methods that the step needs.
 * Positions build on one another: ShowGuideObjText sizes the bubble, SetGuideTextLocalPost hangs
 * the next button below it, and changePos puts the skip button in that place. The hand lives among
 * the board's pieces instead of under the overlay, so this class has to destroy it itself.
 */
#include "hud/guide_ui.h"

#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "hud/guide.h"
#include "ui/base_ui_animation.h"

#include <vector>

namespace hud {
namespace {

using foundation::DataManager;

constexpr float handDepthOrder = 1010;  // over the lifted pieces
constexpr const char* nextKey = "Guide_Next";
constexpr const char* doneKey = "Guide_Done";
constexpr const char* skipKey = "Guide_Skip";

}  // namespace

engine::Node& GuideUI::part(const char* path) const {
    return node().at(path);
}

void GuideUI::awake() {
    action = engine::Ref<GuideUI>(*this);
    BtnObj = engine::Ref<engine::Node>(part("BtnObj"));
    BtnObjF = engine::Ref<engine::Node>(part("BtnObjF"));
    skipBtnObj = engine::Ref<engine::Node>(part("skipBtnObj"));
    skipBtnPos = engine::Ref<engine::Node>(part("skipBtnPos"));
    GuideObj = engine::Ref<engine::Node>(part("GuideObj"));
    GuideText = engine::Ref<engine::Text>(part("GuideObj/Bubble/GuideText").require<engine::Text>());
    clicktext = engine::Ref<engine::Text>(part("BtnObj/Label").require<engine::Text>());
    bgMask = engine::Ref<engine::Node>(part("bgMask"));
    // The handler holds a reference and tests it, so a tap that arrives after the overlay is gone
    // does nothing.
    BtnObj->require<engine::Button>().onClick([self = engine::Ref<GuideUI>(*this)] {
        if (self) self->ClickNext();
    });
    skipBtnObj->require<engine::Button>().onClick([self = engine::Ref<GuideUI>(*this)] {
        if (self) self->SkipGuid();
    });
}

void GuideUI::start() {
    foundation::SetLanguageText(clicktext->node(), nextKey);
    foundation::SetLanguageText(part("skipBtnObj/Label"), skipKey);
    ui::BaseUIAnimation& animations = ui::BaseUIAnimation::instance();
    animations.CreateButton(BtnObj.get(), true);
    animations.CreateButton(skipBtnObj.get(), true);
}

void GuideUI::onDestroy() {
    if (action.get() == this) action = nullptr;
    // The hand's parent is the spawner's CandyParent, so destroying the overlay does not take it
    // along.
    if (_guide_icon_hand) _guide_icon_hand->destroy();
}

void GuideUI::Inithide() {
    BtnObj->setActive(false);
    bClickBtn = false;
    BtnObjF->setActive(false);
    // The swipe loops forever, so it is stopped before its node is destroyed.
    handLoop_.kill();
    if (_guide_icon_hand) _guide_icon_hand->destroy();
    _guide_icon_hand = nullptr;
    GuideObj->setActive(false);
    HideBgMask();
}

void GuideUI::ShowBgMask() {
    if (bgMask) bgMask->setActive(true);
}

void GuideUI::HideBgMask() {
    if (bgMask) bgMask->setActive(false);
}

void GuideUI::BackPos() {
    skipBtnObj->setPosition(skipBtnPos->position());
}

void GuideUI::changePos() {
    // Uses the position that SetGuideTextLocalPost gave the next button, which is set even while
    // that button is hidden.
    skipBtnObj->setPosition(BtnObj->position());
}

// With the next button the bubble grows downwards, and the button stands on its lower rim.
void GuideUI::ShowGuideObjText(const std::string& key, bool /*OneEnter*/, bool bBtn) {
    GuideObj->setActive(true);
    foundation::SetLanguageFont(GuideText, 8, 8, 0, key);
    engine::Node& bubble = part("GuideObj/Bubble");
    const engine::Vec2 size = bBtn ? bubbleWithButton : bubbleAlone;
    // 250 - 190 = 60 with the button, otherwise 0. The bubble's centre drops by 30, from y 18 to
    // -12, which keeps its upper rim at 18 + 95 = -12 + 125 = 113. The words get 60 less stretch
    // and move up 30 inside the bubble, so they stay where they were.
    const float grown = size.y - bubbleAlone.y;
    bubble.setSize(size);
    bubble.setPosition(bubblePlace - engine::Vec2{0, grown / 2});
    engine::Node& words = GuideText->node();
    words.setSize(engine::Vec2{textInset.x, textInset.y - grown});
    words.setPosition(engine::Vec2{0, 4 + grown / 2});
}

void GuideUI::SetGuideTextLocalPost(engine::Vec2 position) {
    GuideObj->setPosition(position);
    const engine::Node& bubble = part("GuideObj/Bubble");
    // Needs the bubble's size and place from ShowGuideObjText, so that call comes first. For
    // position (0, 0) the button lands at (78, -143) under the large bubble, since -12 - 125 - 6 =
    // -143, and at (78, -83) under the small one.
    BtnObj->setPosition(position + bubble.position() - engine::Vec2{0, bubble.ownSize().y / 2 + buttonBelowRim});
}

void GuideUI::ShowGuideBtnText(const std::string& /*text*/, bool /*OneEnter*/) {
    BtnObj->setActive(false);
    BtnObjF->setActive(false);
    // Arms ClickNext, which ignores taps while this is false. The caption does not come from the
    // text argument but from SetDone.
    bClickBtn = true;
    BtnObj->setActive(true);
    BtnObjF->setActive(false);
}

void GuideUI::SetDone(bool done) {
    // Called for each step shown, so a caption left at "Done" by an earlier tutorial step does not
    // stay.
    foundation::SetLanguageText(clicktext->node(), done ? doneKey : nextKey);
}

void GuideUI::moveCandyLoop() {
    const Guide* guide = Guide::action.get();
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!guide || !guide->GuideObj || !spawner || !spawner->CandyParent) return;
    const board::LayerGrid& grid = *guide->GuideObj;
    std::vector<engine::Vec2> ends;
    // Scans from the bottom row up and from left to right, so the swipe starts at the lower or
    // left piece of the pair. Unmarked pieces lose their tips along the way, even when no hand
    // follows.
    for (int r = 0; r < int(grid.size()); ++r)
        for (int c = 0; c < int(grid[std::size_t(r)].size()); ++c) {
            board::CandyObj* piece = spawner->at(r, c);
            if (grid[std::size_t(r)][std::size_t(c)] == "2") {
                if (piece) ends.push_back(piece->node().position());
            } else if (piece) {
                piece->HideTips();
            }
        }
    // A marked cell without a piece adds no end, so a pair with one piece absent shows no hand.
    if (ends.size() != 2) return;
    engine::Node& hand = engine::world().instantiate(guide_icon_hand, spawner->CandyParent);
    hand.setOrder(int(handDepthOrder));
    hand.setPosition(ends[0]);
    _guide_icon_hand = engine::Ref<engine::Node>(hand);
    handLoop_ = engine::tween(hand).move(ends[1], handSwipe).ease(engine::Ease::outSine).loop(engine::Tween::forever);
}

void GuideUI::ClickNext() {
    if (!DataManager::bClick || !bClickBtn) return;
    ui::BaseUIAnimation::instance().ClickButton(*BtnObj);
    // Disarms the button so that a second tap during the animation cannot ask for the step again;
    // the next step follows once the animation time has passed.
    bClickBtn = false;
    if (Guide* guide = Guide::action.get()) guide->NextGuideAfter(DataManager::btnAnimationTime);
}

void GuideUI::SkipGuid() {
    // Does not look at `bClickBtn`, so skipping also works in steps without the next button.
    if (!DataManager::bClick) return;
    ui::BaseUIAnimation::instance().ClickButton(*skipBtnObj);
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<GuideUI>(*this)] {
        if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) spawner->GuideRestoreSprite();
        // Runs before CloseGuide, which destroys the overlay that Inithide works on.
        if (self) self->Inithide();
        if (Guide* guide = Guide::action.get()) guide->CloseGuide();
    });
}

}  // namespace hud
