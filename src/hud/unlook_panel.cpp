/*
 * Presents an unlocked booster and flies it to its place on the level screen. InitUI takes the
 * item from DataManager::FreeDropsID and plays the box clip, whose "use" event makes
 * AnimationState_Event reveal the icon and the claim button. OnClaimButton moves the icon out of
 * the panel, starts the flight and closes the panel; when the flight ends, Unskill tells the level
 * screen and lets the win animation play.
 */
#include "hud/unlook_panel.h"

#include "hud/game_panel_ui.h"

#include "engine/clip/animator.h"
#include "engine/core/ease.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

#include <array>

namespace hud {
namespace {

constexpr int items = 5;
// By item number less one.
constexpr std::array<const char*, items> buttons{"Skill1_Btn", "Skill4_Btn", "Skill3_Btn", "Skill2_Btn", "Skill5_Btn"};
// Item and booster numbers differ in the middle: item 2 is booster 4 and item 4 is booster 2. This
// table and buttons must be changed together.
constexpr std::array<int, items> boosters{1, 4, 3, 2, 5};
// Where a booster flies when the level screen shows no button for it: the middle of the tray's place.
constexpr engine::Vec2 trayPlace{0, -560};

// Guards both tables, which are read at item - 1; an item of 0 or 6 would fall outside them.
bool validItem(int item) {
    return item >= 1 && item <= items;
}

/// The level screen's button of that name, wherever it stands on the canvas.
engine::Node* findButton(const std::string& name) {
    engine::Node* canvas = engine::world().find("Canvas");
    if (!canvas) return nullptr;
    engine::Node* found = nullptr;
    // Searches depth first. Once found is set the remaining calls return at once, so of two nodes
    // with the same name the earlier in tree order wins.
    const std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        if (found) return;
        if (node.name() == name) {
            found = &node;
            return;
        }
        for (const auto& child : node.children()) walk(*child);
    };
    walk(*canvas);
    return found;
}

}  // namespace

std::string UnlookPanel::buttonOf(int item) {
    return validItem(item) ? buttons[std::size_t(item - 1)] : "";
}

int UnlookPanel::boosterOf(int item) {
    return validItem(item) ? boosters[std::size_t(item - 1)] : 0;
}

std::string UnlookPanel::pictureOf(int item) {
    // Pictures go by item number, not booster number: item 2 loads "ui/win/booster2" although it
    // is booster 4.
    return "ui/win/booster" + std::to_string(item);
}

void UnlookPanel::InitUI() {
    panel = this;
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow("reward");
    index = foundation::DataManager::FreeDropsID;
    // After this, index is within 1 to 5, which the later lookups of text, picture and button rely
    // on.
    if (!validItem(index)) {
        engine::log::info("the booster-unlocked panel was given no booster ({}): it shows the spoon", index);
        index = 1;
    }
    detail.ClaimButton_Button->node().setActive(false);
    detail.SkillImg_Image->node().setActive(false);
    foundation::SetLanguageText(detail.Title_Text->node(), "UNLOOK_TITLE");
    // The explanation goes by booster number, so item 2 shows "SKILLREMARK4".
    foundation::SetLanguageText(detail.Remark_Text->node(), "SKILLREMARK" + std::to_string(boosterOf(index)));
    foundation::SetLanguageFont(detail.btnText_Text, 0, 2, 0.1f, "UNLOOK_BTN");
    engine::Animator& box = detail.SkillBox_ui_box_panelObj_Node->require<engine::Animator>();
    // Connected before the clip is played, so that an early event is not missed. The Ref covers a
    // panel that has gone by the time the event comes.
    box.onEvent("use", *this, [self = engine::Ref<UnlookPanel>(this)](const engine::ClipEvent&) {
        if (self) self->AnimationState_Event("use");
    });
    box.play("add");
}

// The box throws off its lid: the booster rises out of it, and it can be claimed.
void UnlookPanel::AnimationState_Event(const std::string& event) {
    // Later "use" events are ignored; running this twice would restart the reveal from wherever
    // the icon then stood.
    if (event != "use" || claimShown_) return;
    claimShown_ = true;
    engine::Node& claim = detail.ClaimButton_Button->node();
    claim.setActive(true);
    ui::BaseUIAnimation::instance().CreateButton(&claim, true);
    engine::Image& icon = *detail.SkillImg_Image;
    icon.setPicture(pictureOf(index));
    engine::Node& iconNode = icon.node();
    iconNode.setActive(true);
    // The resting place has to be read before the icon is lowered: with a rest at y 40 it starts
    // at -110 and rises back to 40.
    const engine::Vec2 rest = iconNode.position();
    iconNode.setPosition(rest - engine::Vec2{0, 150});
    engine::tween(iconNode).move(rest, 0.4f).ease(engine::Ease::outBack).scaleFrom({0.2f, 0.2f}, 0.4f);
    detail.SkillImgS_Node->setActive(true);
    engine::tween(*detail.SkillImgS_Node).fadeFrom(0, 0.4f);
    engine::tween(*detail.Rays_Node).fade(0.8f, 0.4f);
}

void UnlookPanel::OnClaimButton() {
    if (claimed_) return;
    claimed_ = true;
    detail.SkillImgS_Node->destroy();
    engine::Node& icon = detail.SkillImg_Image->node();
    // The icon now belongs to the level screen and flies on after the panel has gone.
    engine::Node* target = findButton(buttonOf(index));
    engine::Node* canvas = engine::world().find("Canvas");
    // The icon joins the button's own parent if there is one, else the canvas; with neither it
    // stays inside the panel.
    engine::Node* parent = target && target->parent() ? target->parent() : canvas;
    if (parent) icon.setParent(*parent, true);
    icon.setOrder(2100);
    // Copied because the panel, and index with it, may be gone when the flight ends. The callback
    // therefore uses only this copy, the Ref to the icon and static members.
    const int item = index;
    iconFlying = true;
    // A button is reached by its world position, while trayPlace is a position within the icon's
    // parent.
    if (target) {
        engine::tween(icon).move(target->worldPosition(), flightSeconds).inWorld().ease(engine::Ease::inSine);
    } else {
        engine::tween(icon).move(trayPlace, flightSeconds).ease(engine::Ease::inSine);
    }
    // Shrinks over the same time as the move, so the end of this tween is also the landing.
    engine::tween(icon)
        .scale(landedScale * icon.scale().x, flightSeconds)
        .ease(engine::Ease::inSine)
        .onComplete([item, flying = engine::Ref<engine::Node>(icon)] {
            iconFlying = false;
            if (flying) flying->destroy();
            Unskill(item);
        });
    ui::UI::Instance().ClosePanel(*this, true, false);
}

void UnlookPanel::Unskill(int index) {
    // unSkill takes the item number; the booster number is only for the log. Either screen object
    // may be absent, and its step is then skipped.
    if (GamePanelUI* screen = GamePanelUI::action.get()) screen->unSkill(index);
    engine::log::info("booster {} is unlocked on the level screen", boosterOf(index));
    if (session::PassLevel* level = session::PassLevel::action.get()) level->PlayWinAnim();
}

}  // namespace hud
