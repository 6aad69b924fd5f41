#pragma once
/// One keyframe clip as data: a length, events at their times, and channels of keys, each channel moving one
/// property of one target (a part of the rig, or a node below the animator). A channel is sampled at any moment,
/// so a pose is a pure function of the clip's time.
#include "engine/core/ease.h"
#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Picture;

/// What a channel moves. `picture` and `active` are stepped: they hold each key's value until the next key.
enum class Channel { pos, x, y, scale, rotation, alpha, color, picture, active };

/// A key's value; which member counts depends on the channel.
struct KeyValue {
    Vec2 vector{0, 0};  // pos, scale; x, y, rotation and alpha use `vector.x`
    Color color;
    const Picture* picture = nullptr;
    bool flag = true;
};

struct Key {
    float time = 0;
    KeyValue value;
    Ease ease = Ease::inOutSine;  // leads into this key from the one before
};

/// The target of a channel: a part of the rig, or a node below the animator, by index into the animator's lists.
struct Target {
    bool node = false;
    std::size_t index = 0;
};

struct ChannelKeys {
    Target target;
    Channel channel = Channel::pos;
    std::vector<Key> keys;  // in time order, at least one

    /// The value at a moment of the clip: the first key before it, the last after it, eased in between.
    KeyValue sample(double time) const;
};

struct ClipEventKey {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;                 // when started by data or a trigger
    std::optional<std::string> next;   // the clip that follows, when started by data or a trigger
    const Clip* following = nullptr;   // `next`, found once every clip is read
    std::vector<ClipEventKey> events;  // in time order
    std::vector<ChannelKeys> channels;
};

/// Whether a channel jumps from key to key instead of easing between them.
bool isStepped(Channel channel);

}  // namespace engine
