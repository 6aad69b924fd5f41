/*
 * Turns points into a list of samples and the running length at each, once, in the constructor. A
 * lookup then finds the two samples around the wanted length and blends between them, so equal
 * fractions cover equal distances however unevenly the samples lie.
 */
#include "engine/tween/path_curve.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

// A uniform Catmull-Rom span from b to c, with a and d as the neighbours that shape it.
Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f *
           (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

// Needs at least two points, because a mirrored end reads its neighbour. Three points at
// resolution 10 give 21 samples: the first, then ten for each span.
std::vector<Vec2> curveSamples(const std::vector<Vec2>& points, int resolution) {
    const std::size_t last = points.size() - 1;
    // Beyond the ends the path goes on as it began and ended: the ends are mirrored.
    const auto point = [&](std::ptrdiff_t i) {
        if (i < 0) return 2.0f * points[0] - points[1];
        if (std::size_t(i) > last) return 2.0f * points[last] - points[last - 1];
        return points[std::size_t(i)];
    };
    std::vector<Vec2> samples{points[0]};
    for (std::size_t span = 0; span < last; ++span) {
        const auto i = std::ptrdiff_t(span);
        for (int step = 1; step <= resolution; ++step) {
            const float t = float(step) / float(resolution);
            samples.push_back(catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
        samples.back() = points[span + 1];  // exactly through every point
    }
    return samples;
}

}  // namespace

PathCurve::PathCurve(const std::vector<Vec2>& points, Path kind, int resolution) {
    if (points.empty()) return;
    samples_ = kind == Path::catmullRom && points.size() > 2 ? curveSamples(points, std::max(resolution, 1)) : points;
    lengths_.reserve(samples_.size());
    float length = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) length += glm::distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(length);
    }
}

Vec2 PathCurve::at(float fraction) const {
    if (samples_.empty()) return {0, 0};
    // A path without length must leave here: the search below would run past its last sample.
    if (fraction >= 1 || length() <= 0) return fraction >= 1 ? samples_.back() : samples_.front();
    if (fraction <= 0) return samples_.front();
    const float wanted = fraction * length();
    // The wanted length lies above 0 and below the total, so the index is at least 1 and in range.
    // With lengths 0, 3, 7 and fraction 0.5, 3.5 is wanted: the index is 2 and t is 0.5 / 4 =
    // 0.125.
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    const auto i = std::size_t(after - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0 ? (wanted - lengths_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

}  // namespace engine
