/*
 * Runs the wolf's life bar as a routine that steps the shown fill towards a target. `SetBlood`
 * only stores the target and its percentage; the bar stands still until `UpdateBlood` raises the
 * flag that `drain` polls every tick, and `drain` lowers the flag once the fill has arrived. While
 * it drains the fill only falls, so a target above it changes nothing on the bar.
 */
#include "session/wolf_ui.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace session {
namespace {

constexpr int goalSlots = 4;
constexpr int guideOrder = 1001;

}  // namespace

std::string percentOf(float blood) {
    // Rounds down but never below 1: 0.456 gives "45%", 0.004 gives "1%", and so does 0. The small
    // addend keeps a product that float rounding left just under a whole number from losing a
    // percent.
    const int percent = std::max(1, int(std::floor(blood * 100 + 1e-4f)));
    return std::to_string(percent) + "%";
}

void WolfUI::awake() {
    if (engine::Node* fill = node().find("Bar/Fill")) wolfBlood = fill->get<engine::Image>();
    if (engine::Node* percent = node().find("Bar/Percent")) txtwolfBlood = percent->get<engine::Text>();
    // A slot absent from the layout is skipped and the later ones move down an index: without
    // Goal1, index 1 is Goal2.
    for (int i = 0; i < goalSlots; ++i)
        if (engine::Node* slot = node().find("Goals/Goal" + std::to_string(i))) lWolf.push_back(slot);
    if (!wolfBlood || !txtwolfBlood) engine::log::error("the wolf panel {} has no life bar", node().path());
}

void WolfUI::start() {
    wolfui = engine::Ref<WolfUI>(*this);
    isUpdateSwtich = false;
    f_aspirine = f_Now_blood = 1;
    show(1, "100%");
    startRoutine(drain());
}

void WolfUI::onDestroy() {
    if (wolfui.get() == this) wolfui = nullptr;
}

void WolfUI::SetBlood(float blood) {
    f_Now_blood = std::max(blood, 0.0f);
    static_fBlood = percentOf(f_Now_blood);
}

bool WolfUI::SetGoalIcon(int index, const std::string& picture) {
    if (index < 0 || index >= int(lWolf.size())) return false;
    engine::Node& slot = *lWolf[std::size_t(index)];
    slot.setActive(true);
    if (engine::Node* icon = slot.find("Icon"))
        if (auto* image = icon->get<engine::Image>()) image->setPicture(picture);
    return true;
}

void WolfUI::show(float fill, const std::string& percent) {
    if (wolfBlood) wolfBlood->setFill(fill);
    if (txtwolfBlood) txtwolfBlood->setText(percent);
}

// The bar runs down a step every tick while a drop is due; at nothing it is gone.
engine::Routine WolfUI::drain() {
    co_await engine::seconds(firstWait);
    for (;;) {
        // A fill that reached 0 is handled one tick later, where "0%" replaces the "1%" that
        // `percentOf` gives for 0. The routine ends here, so a later `UpdateBlood` moves nothing.
        if (f_aspirine <= 0) {
            show(0, "0%");
            if (engine::Node* bar = node().find("Bar")) bar->destroy();
            co_return;
        }
        if (isUpdateSwtich) {
            if (f_aspirine > f_Now_blood) {
                // The clamp lands exactly on the target: from 0.505 towards 0.5 the step gives
                // 0.5, not 0.495. The text shows the target's percentage from the first step on,
                // while the fill is still on its way.
                f_aspirine = std::max(f_aspirine - dropStep, f_Now_blood);
                show(f_aspirine, static_fBlood);
            } else {
                isUpdateSwtich = false;
            }
        }
        co_await engine::seconds(tick);
    }
}

void WolfUI::GuideEnhanceSprite() {
    node().setOrder(guideOrder);
}

void WolfUI::GuideRestoreSprite() {
    node().setOrder(std::nullopt);
}

}  // namespace session
