#pragma once
/// A path through points, measured along its length so that a tween travels it at an even speed.
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

#include <vector>

namespace engine {

class PathCurve {
public:
    PathCurve() = default;
    /// Through `points` in order; a curve is sampled `resolution` times between two points.
    PathCurve(const std::vector<Vec2>& points, Path kind, int resolution);

    /// The point at `fraction` of the length, 0 at the first point and 1 at the last.
    Vec2 at(float fraction) const;
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    std::vector<Vec2> samples_;
    std::vector<float> lengths_;  // along the path, up to each sample
};

}  // namespace engine
