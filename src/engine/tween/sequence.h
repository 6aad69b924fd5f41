#pragma once
/// The inside of a tween sequence: its tweens in groups that play one after another, and the state that the tween
/// system advances. `Tween` builds one; `TweenSystem` plays it.
#include "engine/core/ease.h"
#include "engine/core/ref.h"
#include "engine/tween/path_curve.h"
#include "engine/tween/tween.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;

enum class TweenProperty : std::uint8_t { none, position, x, y, scale, scaleX, scaleY, rotation, alpha, tint, value };

/// How a tween finds its values.
enum class TweenMode : std::uint8_t {
    to,     // from the start to the given value
    by,     // from the start to the start plus the given value
    from,   // from the given value, set at once, to the value before
    punch,  // out from the start by the given amount and back
    path,   // from the start through the given points
};

enum class TrackState : std::uint8_t { waiting, running, done, killed };

/// One tween of one property.
struct TweenTrack {
    TweenProperty property = TweenProperty::none;
    TweenMode mode = TweenMode::to;
    Ease ease = Ease::outQuad;
    TrackState state = TrackState::waiting;
    bool inWorld = false;
    bool paused = false;
    bool captured = false;  // `from` and `to` are known: it has begun once
    glm::vec4 given{0};     // the caller's value
    glm::vec4 from{0};
    glm::vec4 to{0};
    float speed = 0;  // units a second, for a move timed by its distance
    int vibrato = 10;
    float elasticity = 1;
    int extra = -1;  // its path or its setter in the sequence
    double delay = 0;
    double duration = 0;
    double offset = 0;      // when it begins in its group, this pass
    double elapsed = 0;     // since its group began, this pass
    std::uint32_t run = 0;  // counts its begins, to tell a restarted tween from its last run

    /// Alpha and tint; the node-wide kill and pause leave these alone.
    bool isFade() const { return property == TweenProperty::alpha || property == TweenProperty::tint; }
    double end() const { return offset + duration; }
};

struct TweenPath {
    std::vector<Vec2> through;
    Path kind = Path::catmullRom;
    int resolution = 10;
    PathCurve curve;  // from the start, made when the tween begins
};

struct TweenSequence {
    Ref<Node> target;
    std::vector<TweenTrack> tracks;
    std::vector<std::size_t> groupStarts{0};  // the first track of every group
    std::vector<TweenPath> paths;
    std::vector<std::function<void(float)>> setters;
    std::vector<std::function<void()>> completions;
    int passes = 1;
    int passesDone = 0;
    Loop style = Loop::restart;
    bool unscaled = false;
    bool backward = false;  // a yoyo on its way back
    bool started = false;   // has advanced: no more building
    bool finished = false;  // completed, killed or its node gone; the system drops it
    bool completionDropped = false;
    std::size_t group = 0;  // the group playing
    double carry = 0;       // the time the group playing began with: what the last one overran

    std::size_t groupCount() const { return groupStarts.size(); }
    std::size_t groupBegin(std::size_t g) const { return groupStarts[g]; }
    std::size_t groupEnd(std::size_t g) const {
        return g + 1 < groupStarts.size() ? groupStarts[g + 1] : tracks.size();
    }
    /// The node, unless it is gone or going.
    Node* liveTarget() const;
};

/// The property's value now, in the track's space.
glm::vec4 readProperty(const Node& node, const TweenTrack& track);
/// Sets the property; a counter calls its setter, which may throw.
void writeValue(Node& node, TweenSequence& sequence, const TweenTrack& track, glm::vec4 value);
/// Reads the start and works out the end, on a first begin or on a rerun.
void captureTrack(Node& node, TweenSequence& sequence, TweenTrack& track);
/// Writes the value at the track's time; marks it done once that time is over. Setters may throw.
void writeTrack(Node& node, TweenSequence& sequence, TweenTrack& track);

}  // namespace engine
