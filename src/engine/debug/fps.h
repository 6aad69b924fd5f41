#pragma once
/// Shows the frame rate on the `Text` of its own node as "FPS - 59.87": the mean over `updateInterval` seconds of
/// the time scale divided by each frame's time. Frames are counted as they are drawn. Without a `Text` it says so
/// and switches itself off.
#include "engine/scene/component.h"

namespace engine {

class Text;

class Fps final : public Component {
public:
    void configure(const Fields& fields) override;
    void start() override;
    void draw(DrawList& list) const override;

private:
    float updateInterval_ = 0.5f;
    Text* text_ = nullptr;
    // Counted as frames are drawn.
    mutable float accum_ = 0;
    mutable int frames_ = 0;
    mutable float timeleft_ = 0;
    mutable double lastFrame_ = -1;
};

}  // namespace engine
