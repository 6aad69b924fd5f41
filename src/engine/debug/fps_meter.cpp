/*
 * Counts draws and, at the first draw that ends a period, writes frames over seconds to the node's
 * text.
 */
#include "engine/debug/fps_meter.h"

#include "engine/debug/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

#include <cmath>
#include <string>

namespace engine {

void FpsMeter::draw(DrawList&) const {
    const double now = frame_clock::now();
    ++frame_;
    // The first draw only opens a period: with frame 1 at 0 s and frame 31 at 0.5 s, 30 / 0.5
    // gives 60.
    if (cycleStartTime_ < 0) {
        cycleStartTime_ = now;
        cycleStartFrame_ = frame_;
        return;
    }
    const double elapsed = now - cycleStartTime_;
    if (elapsed < updatePeriod) return;
    if (!text_) text_ = get<Text>();
    if (text_) text_->setText(std::to_string(std::lround(double(frame_ - cycleStartFrame_) / elapsed)) + " fps");
    cycleStartTime_ = now;
    cycleStartFrame_ = frame_;
}

}  // namespace engine
