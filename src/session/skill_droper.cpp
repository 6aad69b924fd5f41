/*
 * Gives one drop of the dropper its look: configure() reads the optional list of pictures, and
 * SetStyle() then picks the picture or the tint for a colour.
 */
#include "session/skill_droper.h"

#include "board/fx/effect_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace session {

void Skill_droper::configure(const engine::Fields& fields) {
    fields.allowOnly({"pictures"});
    pictures = fields.texts("pictures");
}

void Skill_droper::SetStyle(int colour) {
    if (colour < 1 || colour > maxColour) return;
    engine::Node* main = node().child("main");
    if (!main) {
        engine::log::error("the dropper's drop {} has no child \"main\"", node().name());
        return;
    }
    const engine::Color tint = board::EffectSpawner::colourOf(colour);
    if (auto* image = main->get<engine::Image>()) {
        // With three pictures, colours 1 to 3 use entries 0 to 2, while 4 to 6 fall back to the
        // tint.
        if (colour <= int(pictures.size())) {
            // An engine::Error from the picture is logged and goes no further, so the trail below
            // still gets its tint.
            try {
                image->setPicture(pictures[std::size_t(colour - 1)]);
            } catch (const engine::Error& error) {
                engine::log::error("the dropper's drop cannot show colour {}: {}", colour, error.what());
            }
        } else {
            image->setColor(tint);  // one white drop, tinted
        }
    }
    if (engine::Node* trail = main->child("particle")) trail->setTint(tint);
}

}  // namespace session
