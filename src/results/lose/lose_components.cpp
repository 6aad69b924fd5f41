/*
 * Registers both lose components under their template names; the check on LosePanel, registered
 * last, makes a repeated call do nothing.
 */
#include "results/lose/lose_components.h"

#include "engine/scene/registry.h"
#include "results/lose/lose_buy_step_panel.h"
#include "results/lose/lose_panel.h"

namespace results {

void registerLoseComponents() {
    if (engine::isRegistered("LosePanel")) return;
    engine::registerComponent<LoseBuyStepPanel>("LoseBuyStepPanel");
    engine::registerComponent<LosePanel>("LosePanel");
}

}  // namespace results
