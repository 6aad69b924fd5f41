/*
 * Holds independent try-out components: one opens a panel, one hides an object for a while, one
 * moves an object along a curve and one recolours children on request. Those that act on another
 * node find it by a child path from their fields when they start, and log an error if it is
 * missing. The hue conversion at the end serves the recolouring.
 */
#include "devtools/test_scripts.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/ui.h"

#include <cmath>

namespace devtools {

void testStart::start() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyChina);
}

void SetDelay::configure(const engine::Fields& fields) {
    obj_ = fields.text("obj");
    ShowTime_ = fields.number("ShowTime", ShowTime_);
}

void SetDelay::start() {
    engine::Node* target = obj_.empty() ? nullptr : node().find(obj_);
    if (!target) {
        engine::log::error("SetDelay on {} has no object \"{}\"", node().path(), obj_);
        return;
    }
    target->setActive(false);
    // The wait outlasts this call, so the node is handed over as a Ref, and showLater() checks
    // that it still exists before showing it.
    startRoutine(showLater(engine::Ref<engine::Node>(*target)));
}

engine::Routine SetDelay::showLater(engine::Ref<engine::Node> target) {
    co_await engine::seconds(ShowTime_);
    if (engine::Node* shown = target.get()) shown->setActive(true);
}

const std::vector<engine::Vec2>& testANI::points() {
    static const std::vector<engine::Vec2> through{{360, 640}, {36, 64}, {216, -384}, {108, -640}};
    return through;
}

void testANI::configure(const engine::Fields& fields) {
    tf = fields.text("tf");
}

void testANI::start() {
    // An empty path means the component's own node here, whereas SetDelay treats an empty path as
    // an error.
    engine::Node* moved = tf.empty() ? &node() : node().find(tf);
    if (!moved) {
        engine::log::error("testANI on {} has no object \"{}\"", node().path(), tf);
        return;
    }
    tweener = engine::tween(*moved);
    tweener.path(points(), seconds, engine::Path::catmullRom, resolution);
}

void RandomColor::configure(const engine::Fields& fields) {
    _isUpdate = fields.flag("isUpdate", false);
}

void RandomColor::start() {
    // The children are listed once, so those added later are not coloured. Clearing first keeps a
    // repeated start from listing them twice.
    objectstoColor_.clear();
    for (const auto& child : node().children()) objectstoColor_.emplace_back(child.get());
}

void RandomColor::update() {
    if (!_isUpdate) return;
    // Cleared before the work, so one request gives one recolouring; setting the flag again asks
    // for another.
    _isUpdate = false;
    engine::Random& random = engine::random();
    for (const engine::Ref<engine::Node>& kept : objectstoColor_) {
        engine::Node* child = kept.get();
        if (!child) continue;
        const float hue = random.range(0.0f, 1.0f);
        const float value = random.range(0.5f, 1.0f);
        const engine::Color color = colorFromHsv(hue, 1, value);
        if (auto* image = child->get<engine::Image>())
            image->setColor(color);
        else
            child->setTint(color);
    }
}

engine::Color colorFromHsv(float hue, float saturation, float value) {
    // Only the fraction of the hue counts, so 1.25 acts as 0.25. With saturation 1 and value 0.8
    // that gives h = 1.5, sector 1, f = 0.5, p = 0 and q = 0.4, hence the colour (0.4, 0.8, 0).
    const float h = (hue - std::floor(hue)) * 6;
    // The remainder matters for a tiny negative hue, whose fraction can round up to 1: h is then 6
    // and wraps to sector 0.
    const int sector = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0: return {value, t, p, 1};
        case 1: return {q, value, p, 1};
        case 2: return {p, value, t, 1};
        case 3: return {p, q, value, 1};
        case 4: return {t, p, value, 1};
        default: return {value, p, q, 1};
    }
}

}  // namespace devtools
