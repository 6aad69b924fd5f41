#pragma once
/// Shows the frame rate on the `Text` of its own node as "60 fps": every half second of real time, the frames drawn
/// since the last reading over the seconds since then, rounded.
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {

class Text;

class FpsMeter final : public Component {
public:
    static constexpr double updatePeriod = 0.5;

    void draw(DrawList& list) const override;

private:
    mutable Text* text_ = nullptr;  // found on the node when first needed
    mutable double cycleStartTime_ = -1;
    mutable std::int64_t cycleStartFrame_ = 0;
    mutable std::int64_t frame_ = 0;
};

}  // namespace engine
