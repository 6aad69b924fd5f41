/*
 * Shows and hides the booster banner by switching nodes that awake looks up once. OpenSkill brings
 * up the mask and the pill, ShowSkillIcon adds an icon with its text, and CloseSkill hides them
 * all again. A node that was not found stays null and is skipped.
 */
#include "hud/skill_bg.h"

#include "engine/core/ease.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/language.h"

namespace hud {
namespace {

constexpr float maskFade = 0.2f;
constexpr float iconPop = 0.3f;
// The order is the booster number less one, and awake fills icons in the same order: number 4
// reads icons[3], which is "game_icon_xipai".
constexpr const char* iconNames[] = {"game_icon_spoon", "game_icon_dropper", "game_icon_brush", "game_icon_xipai",
                                     "game_icon_cream"};

}  // namespace

void SkillBg::awake() {
    action = engine::Ref<SkillBg>(*this);
    maskBg = node().find("maskBg");
    banner = node().find("banner");
    game_remark = node().find("banner/game_remark");
    SKILLREMARK = node().find("banner/game_remark/SKILLREMARK");
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = node().find(std::string("banner/Icons/") + iconNames[i]);
}

// The banner is closed whenever the level screen starts.
void SkillBg::start() {
    CloseSkill(false, false);
}

void SkillBg::onDestroy() {
    if (action.get() == this) action = nullptr;
}

void SkillBg::OpenSkill(bool /*isPanda*/) {
    if (maskBg) {
        maskBg->setActive(true);
        engine::tween(*maskBg).fadeFrom(0, maskFade);
    }
    if (banner) {
        banner->setActive(true);
        // The scale is set back before the tween, so a banner left at 1 by an earlier opening pops
        // again.
        banner->setScale(0.8f);
        engine::tween(*banner).scale(1, maskFade).ease(engine::Ease::outBack);
    }
}

void SkillBg::ShowSkillIcon(int put_SkillType) {
    // Other icons are left as they are, so CloseSkill has to run between two different boosters.
    // The icon sits under the banner and is seen only once OpenSkill has made that active.
    if (put_SkillType < 1 || put_SkillType > int(icons.size())) return;
    if (engine::Node* icon = icons[std::size_t(put_SkillType - 1)]) {
        icon->setActive(true);
        icon->setScale(0.2f);
        engine::tween(*icon).scale(1, iconPop).ease(engine::Ease::outBack);
    }
    if (SKILLREMARK) foundation::SetLanguageText(*SKILLREMARK, "SKILLREMARK" + std::to_string(put_SkillType));
    if (game_remark) game_remark->setActive(true);
}

// Hides at once whatever the arguments are, and calling it on a closed banner changes nothing.
void SkillBg::CloseSkill(bool /*bAnimation*/, bool /*isPanda*/) {
    for (engine::Node* icon : icons)
        if (icon) icon->setActive(false);
    if (game_remark) game_remark->setActive(false);
    if (banner) banner->setActive(false);
    if (maskBg) maskBg->setActive(false);
}

}  // namespace hud
