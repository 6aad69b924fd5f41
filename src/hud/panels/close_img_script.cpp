/*
 * Forwards a press on its node's button to the published booster controller, and does nothing when
 * there is none.
 */
#include "hud/panels/close_img_script.h"

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "session/skill_level.h"

namespace hud {

void CloseImgScript::awake() {
    // The captured Ref is tested at each click.
    node().require<engine::Button>().onClick([self = engine::Ref<CloseImgScript>(*this)] {
        if (self) self->CloseSkill();
    });
}

void CloseImgScript::CloseSkill() {
    if (session::SkillLevel* boosters = session::SkillLevel::action.get()) boosters->CloseSkill();
}

}  // namespace hud
