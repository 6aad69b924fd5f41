/*
 * Carries a tween's values between a node and a vec4, so that one blend serves every kind of
 * property. A track is captured first, which fixes its start and end or builds its curve; each
 * later write turns its elapsed time into eased progress, progress into a value, and the value
 * into a call on the node or a setter. Paths and setters live in the sequence, and a track finds
 * its own through its index `extra`.
 */
#include "engine/tween/sequence.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Two points closer than this are one: a path given from where the object already is does not repeat it.
constexpr float samePoint = 1e-4f;

Vec2 position(const Node& node, bool inWorld) {
    return inWorld ? node.worldPosition() : node.position();
}

void setPosition(Node& node, bool inWorld, Vec2 value) {
    inWorld ? node.setWorldPosition(value) : node.setPosition(value);
}

// The punch's offset as a share of its amount at `t`: half-swings of falling height, the backward ones scaled by the
// elasticity, ending at rest.
float punchWave(float t, int vibrato, float elasticity) {
    // With vibrato 3 there are 4 half-swings. At t = 0.375 the phase is 1.5: swing 1, height 0.75,
    // a sine of 1, and so an offset of -0.75 times the elasticity.
    const int halfSwings = std::max(vibrato, 0) + 1;
    const float phase = t * float(halfSwings);
    const int swing = int(phase);
    // Reached at t = 1 and by an ease that overshoots it, so the punch ends exactly on its start
    // value.
    if (swing >= halfSwings) return 0;
    const float height = 1 - float(swing) / float(halfSwings);
    const float side = swing % 2 == 0 ? 1 : -elasticity;
    return height * side * std::sin((phase - float(swing)) * std::numbers::pi_v<float>);
}

// The default blend also serves `by` and `from`, since capturing has reduced them to two ends. It
// is not clamped: an ease that overshoots carries the value past its end, whereas a curve stops at
// its last point.
glm::vec4 valueAt(const TweenSequence& sequence, const TweenTrack& track, float progress) {
    switch (track.mode) {
        case TweenMode::punch: return track.from + track.to * punchWave(progress, track.vibrato, track.elasticity);
        case TweenMode::path: {
            const Vec2 point = sequence.paths[std::size_t(track.extra)].curve.at(progress);
            return {point.x, point.y, 0, 0};
        }
        default: return glm::mix(track.from, track.to, progress);
    }
}

void makeCurve(TweenPath& path, Vec2 start) {
    std::vector<Vec2> points{start};
    for (const Vec2 point : path.through)
        if (glm::distance(point, points.back()) > samePoint || points.size() > 1) points.push_back(point);
    path.curve = PathCurve(points, path.kind, path.resolution);
}

}  // namespace

Node* TweenSequence::liveTarget() const {
    Node* node = target.get();
    return node && !node->destroying() ? node : nullptr;
}

void writeValue(Node& node, TweenSequence& sequence, const TweenTrack& track, glm::vec4 v) {
    switch (track.property) {
        case TweenProperty::none: return;
        case TweenProperty::position: setPosition(node, track.inWorld, {v.x, v.y}); return;
        // The other axis is read afresh at each write, so separate x and y tweens can run on one
        // node without undoing each other.
        case TweenProperty::x: setPosition(node, track.inWorld, {v.x, position(node, track.inWorld).y}); return;
        case TweenProperty::y: setPosition(node, track.inWorld, {position(node, track.inWorld).x, v.x}); return;
        case TweenProperty::scale: node.setScale(Vec2{v.x, v.y}); return;
        case TweenProperty::scaleX: node.setScale(Vec2{v.x, node.scale().y}); return;
        case TweenProperty::scaleY: node.setScale(Vec2{node.scale().x, v.x}); return;
        case TweenProperty::rotation: node.setRotation(v.x); return;
        case TweenProperty::alpha: node.setAlpha(v.x); return;
        case TweenProperty::tint: node.setTint({v.x, v.y, v.z, v.w}); return;
        case TweenProperty::value: sequence.setters[std::size_t(track.extra)](v.x); return;
    }
}

glm::vec4 readProperty(const Node& node, const TweenTrack& track) {
    switch (track.property) {
        case TweenProperty::position: {
            const Vec2 p = position(node, track.inWorld);
            return {p.x, p.y, 0, 0};
        }
        case TweenProperty::x: return {position(node, track.inWorld).x, 0, 0, 0};
        case TweenProperty::y: return {position(node, track.inWorld).y, 0, 0, 0};
        case TweenProperty::scale: return {node.scale().x, node.scale().y, 0, 0};
        case TweenProperty::scaleX: return {node.scale().x, 0, 0, 0};
        case TweenProperty::scaleY: return {node.scale().y, 0, 0, 0};
        case TweenProperty::rotation: return {node.rotation(), 0, 0, 0};
        case TweenProperty::alpha: return {node.alpha(), 0, 0, 0};
        case TweenProperty::tint: {
            const Color c = node.tint();
            return {c.r, c.g, c.b, c.a};
        }
        case TweenProperty::none:
        // No node property stands behind these, so the start already held is handed back.
        case TweenProperty::value: return track.from;
    }
    return {};
}

void captureTrack(Node& node, TweenSequence& sequence, TweenTrack& track) {
    track.captured = true;
    // Counters and pauses know their values from the call; a from-tween knows both ends from it.
    if (track.property == TweenProperty::none || track.property == TweenProperty::value) return;
    if (track.mode == TweenMode::from) {
        // `to` is left untouched here, so it must already hold the value to return to.
        track.from = track.given;
        return;
    }
    // Read anew on each capture, so a repeated `by` builds on where the node is now: 100 by 50
    // ends at 150, and captured again there it ends at 200.
    track.from = readProperty(node, track);
    switch (track.mode) {
        case TweenMode::to: track.to = track.given; break;
        case TweenMode::by: track.to = track.from + track.given; break;
        case TweenMode::punch: track.to = track.given; break;
        case TweenMode::path: makeCurve(sequence.paths[std::size_t(track.extra)], {track.from.x, track.from.y}); break;
        case TweenMode::from: break;
    }
    // The duration can be known only now that both ends are: from (0, 0) to (30, 40) at speed 25
    // takes 50 / 25 = 2 seconds.
    if (track.speed > 0) track.duration = glm::distance(Vec2(track.from), Vec2(track.to)) / track.speed;
}

void writeTrack(Node& node, TweenSequence& sequence, TweenTrack& track) {
    // Before the track's offset the time is held at 0, which writes the start value.
    const double time = std::max(0.0, track.elapsed - track.offset);
    // A duration of 0 counts as over at once, which also keeps the division below from dividing by
    // zero.
    const bool over = track.duration <= 0 || time + timeTolerance >= track.duration;
    const float linear = over ? 1.0f : float(time / track.duration);
    // The way back mirrors the time before easing, so it retraces the same curve: a quarter of the
    // way back gives the ease at 0.75, and the end gives the ease at 0.
    const float progress = applyEase(track.ease, sequence.backward ? 1 - linear : linear);
    // Set before the write, so a track whose setter throws on its last write is still done.
    if (over) track.state = TrackState::done;
    writeValue(node, sequence, track, valueAt(sequence, track, progress));
}

}  // namespace engine
