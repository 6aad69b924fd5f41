#include "engine/clip/clip.h"

#include "engine/time/time.h"

#include <algorithm>

namespace engine {

bool isStepped(Channel channel) {
    return channel == Channel::picture || channel == Channel::active;
}

KeyValue ChannelKeys::sample(double time) const {
    // A key is reached within the step tolerance, so that a stepped key at 0.5 s shows at the 30th step.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time + timeTolerance,
                                        [](double moment, const Key& key) { return moment < double(key.time); });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& from = *(after - 1);
    if (isStepped(channel)) return from.value;
    const Key& to = *after;
    const float t = applyEase(to.ease, float((time - from.time) / (to.time - from.time)));
    KeyValue value;
    value.vector = from.value.vector + (to.value.vector - from.value.vector) * t;
    value.color = lerp(from.value.color, to.value.color, t);
    return value;
}

}  // namespace engine
