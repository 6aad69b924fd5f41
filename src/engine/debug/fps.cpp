/*
 * Times each drawn frame and writes an averaged rate to the node's text. `start` finds the text
 * and sets the countdown; each `draw` takes one frame's length off it and writes a reading when it
 * runs out.
 */
#include "engine/debug/fps.h"

#include "engine/core/log.h"
#include "engine/debug/frame_clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/world.h"

#include <fmt/format.h>

namespace engine {

void Fps::configure(const Fields& fields) {
    fields.allowOnly({"updateInterval"});
    updateInterval_ = fields.number("updateInterval", 0.5f);
}

void Fps::start() {
    text_ = get<Text>();
    if (!text_) {
        log::error("FramesPerSecond needs a GUIText component!");
        setEnabled(false);
        return;
    }
    timeleft_ = updateInterval_;
}

void Fps::draw(DrawList&) const {
    if (!text_ || !enabled()) return;
    const double now = frame_clock::now();
    const double last = std::exchange(lastFrame_, now);
    // A zero length must not reach the division below.
    if (last < 0 || now <= last) return;  // the first frame has no length yet
    const auto frameTime = float(now - last);
    timeleft_ -= frameTime;
    // Rates are averaged, not lengths: at scale 1, frames of 0.1 s and 0.3 s give (10 + 3.33) / 2
    // = 6.67.
    accum_ += world().time().scale() / frameTime;
    ++frames_;
    if (timeleft_ <= 0) {
        text_->setText(fmt::format("FPS - {:.2f}", accum_ / float(frames_)));
        timeleft_ = updateInterval_;
        accum_ = 0;
        frames_ = 0;
    }
}

}  // namespace engine
