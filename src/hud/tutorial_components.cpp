/*
 * Registers the guide and panel components under the names by which templates ask for them.
 */
#include "hud/tutorial_components.h"

#include "engine/scene/registry.h"
#include "hud/guide.h"
#include "hud/guide_ui.h"
#include "hud/play_panel.h"
#include "hud/read_buy.h"
#include "hud/ready_go_panel.h"

namespace hud {

void registerTutorialComponents() {
    // "Guide" stands for the whole set, so a repeated call registers nothing twice.
    if (engine::isRegistered("Guide")) return;
    engine::registerComponent<Guide>("Guide");
    engine::registerComponent<GuideUI>("GuideUI");
    engine::registerComponent<ReadyGoPanel>("ReadyGoPanel");
    engine::registerComponent<PlayPanel>("PlayPanel");
    engine::registerComponent<ReadBuy>("ReadBuy");
}

}  // namespace hud
