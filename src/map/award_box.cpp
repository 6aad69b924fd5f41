/*
 * Wires the tap in awake, then start either removes the box or sends it along its curve. The end
 * of the flight and a tap both destroy the node, so the callbacks hold references and test them
 * before use.
 */
#include "map/award_box.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <vector>

namespace map {

void AwardBox::awake() {
    if (engine::Button* button = get<engine::Button>())
        button->onClick([self = engine::Ref<AwardBox>(*this)] {
            if (self) self->OpenSpecialAwards();
        });
}

void AwardBox::start() {
    if (ui::UI::Instance().panelPath(ui::UIPanelType::SpecialAwards).empty()) {
        engine::log::info("The award box stays away: the game has no special-awards panel");
        node().setActive(false);
        node().destroy();
        // Leaving here keeps a flight from starting on a node already given up.
        return;
    }
    node().setPosition(startPoint);
    // The start point is not in the list, because the node already stands there.
    const std::vector<engine::Vec2> through(flightPoints.begin(), flightPoints.end());
    engine::tween(node())
        .path(through, flightSeconds, engine::Path::catmullRom, curveResolution)
        .ease(engine::Ease::linear)
        .onComplete([box = engine::Ref<engine::Node>(node())] {
            if (box) box->destroy();
        });
}

void AwardBox::OpenSpecialAwards() {
    ui::playUiSound("button");
    ui::UI::Instance().OpenPanel(ui::UIPanelType::SpecialAwards);
    node().destroy();
}

}  // namespace map
