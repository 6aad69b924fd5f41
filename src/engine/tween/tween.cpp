/*
 * Records what the chained calls ask for as tracks in a TweenSequence, and offers the handle and
 * node-wide calls that stop or hold them. The world's tween system owns the sequence; a Tween has
 * only a weak pointer, so it goes empty once the system drops the sequence. Builder calls go
 * through building(), which refuses a sequence that has started, and then append a track or adjust
 * the last one. Nothing is played here, though a from-tween writes to the node at once. Kill,
 * pause and resume only set flags, which the system reads when it animates.
 */
#include "engine/tween/tween.h"

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

using Property = TweenProperty;
using Mode = TweenMode;

glm::vec4 values(Vec2 v) {
    return {v.x, v.y, 0, 0};
}
glm::vec4 values(float v) {
    return {v, 0, 0, 0};
}

// NaN would slip past a bare test for negatives, and a track with such an offset would never come
// due, so it is refused along with the infinities. 0 is allowed.
void checkTime(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw Error(fmt::format("a tween's {} must be a number of seconds from 0 up, not {}", what, seconds));
}

TweenTrack& addTrack(TweenSequence& sequence, Property property, Mode mode, glm::vec4 given, float seconds) {
    // Checked before the append, so a refused duration leaves no half-filled track in the
    // sequence.
    checkTime(seconds, "duration");
    TweenTrack& track = sequence.tracks.emplace_back();
    track.property = property;
    track.mode = mode;
    track.given = given;
    track.duration = seconds;
    return track;
}

// A from-tween goes back to what the property holds now, and shows its from value at once.
void jumpToFrom(TweenSequence& sequence, TweenTrack& track) {
    Node& node = *sequence.target;
    // Read before the write below: afterwards the property holds the from value, and the tween
    // would go from that value to itself.
    track.to = readProperty(node, track);
    track.from = track.given;
    // Keeps the system from reading start values again when the delay ends, which would replace
    // the pair just stored. A rerun loop clears it for the next pass.
    track.captured = true;
    writeValue(node, sequence, track, track.from);
}

TweenTrack& addFrom(TweenSequence& sequence, Property property, glm::vec4 from, float seconds) {
    TweenTrack& track = addTrack(sequence, property, Mode::from, from, seconds);
    jumpToFrom(sequence, track);
    return track;
}

TweenTrack& addPunch(TweenSequence& sequence, Property property, glm::vec4 amount, float seconds, int vibrato,
                     float elasticity) {
    if (vibrato < 0) throw Error(fmt::format("a punch swings a number of times from 0 up, not {}", vibrato));
    TweenTrack& track = addTrack(sequence, property, Mode::punch, amount, seconds);
    track.ease = Ease::linear;  // the punch has a shape of its own
    track.vibrato = vibrato;
    track.elasticity = elasticity;
    return track;
}

TweenTrack& lastTrack(TweenSequence& sequence, const char* what) {
    if (sequence.tracks.empty()) throw Error(fmt::format("{} needs a tween before it", what));
    return sequence.tracks.back();
}

// Motion leaves out fades and also waits, which have no property; all takes in both.
bool affects(const TweenTrack& track, TweenKinds kinds) {
    return kinds == TweenKinds::all || (track.property != Property::none && !track.isFade());
}

// Looks the system up without creating it: with no world or no system there are no tweens to
// change.
template <typename Change>
void forTweensOf(Node& target, Change change) {
    if (!World::exists()) return;
    if (auto* system = World::current().findSystem<TweenSystem>()) system->forEachOf(target, change);
}

}  // namespace

Tween tween(Node& target) {
    auto sequence = std::make_shared<TweenSequence>();
    sequence->target = target;
    // The system's list is the lasting owner. Without this the sequence would die when the
    // function returns, and the handle would come back empty.
    tweenSystem(World::current()).add(sequence);
    return Tween(sequence);
}

TweenSequence& Tween::building() const {
    const auto sequence = sequence_.lock();
    if (!sequence) throw Error("this tween is empty or has ended; make a new one with tween()");
    if (sequence->started) throw Error("a tween is built in the call that makes it, and this one has started");
    return *sequence;  // the tween system holds it
}

// Position.

Tween& Tween::move(Vec2 to, float seconds) {
    addTrack(building(), Property::position, Mode::to, values(to), seconds);
    return *this;
}

Tween& Tween::moveX(float x, float seconds) {
    addTrack(building(), Property::x, Mode::to, values(x), seconds);
    return *this;
}

Tween& Tween::moveY(float y, float seconds) {
    addTrack(building(), Property::y, Mode::to, values(y), seconds);
    return *this;
}

Tween& Tween::moveBy(Vec2 offset, float seconds) {
    addTrack(building(), Property::position, Mode::by, values(offset), seconds);
    return *this;
}

Tween& Tween::moveFrom(Vec2 from, float seconds) {
    addFrom(building(), Property::position, values(from), seconds);
    return *this;
}

Tween& Tween::moveAtSpeed(Vec2 to, float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond) || unitsPerSecond <= 0)
        throw Error(fmt::format("a tween's speed must be above 0, not {}", unitsPerSecond));
    // The distance depends on where the node is when the move starts, so no duration can be given
    // yet: it stays 0 and the speed is kept on the track.
    addTrack(building(), Property::position, Mode::to, values(to), 0).speed = unitsPerSecond;
    return *this;
}

Tween& Tween::path(std::vector<Vec2> through, float seconds, Path kind, int resolution) {
    TweenSequence& sequence = building();
    if (through.empty()) throw Error("a tween's path needs a point to go to");
    if (resolution < 1) throw Error(fmt::format("a path's resolution must be 1 or more, not {}", resolution));
    TweenTrack& track = addTrack(sequence, Property::position, Mode::path, {}, seconds);
    // The index that the path gets from the push below: the third path of a sequence is 2. The
    // checks above and in addTrack come first, so a refused call adds neither a track nor a path.
    track.extra = int(sequence.paths.size());
    sequence.paths.push_back({std::move(through), kind, resolution, {}});
    return *this;
}

Tween& Tween::inWorld() {
    TweenSequence& sequence = building();
    TweenTrack& track = lastTrack(sequence, "inWorld");
    if (track.property != Property::position && track.property != Property::x && track.property != Property::y)
        throw Error("inWorld applies to a move or a path");
    if (track.mode == Mode::from) {
        // Its jump was made in local units: take it back and make it again in world units.
        Node& node = *sequence.target;
        // For a from-tween, to still holds the local position from before the jump. Take a node at
        // (10, 0) under a plain parent at (100, 0), with moveFrom({50, 0}): it is put back at (10,
        // 0), the goal is read again as (110, 0) in world units, and (50, 0) then counts as a
        // world position. Without the step back, the goal would be read from the place it had
        // jumped to.
        const Vec2 before = {track.to.x, track.to.y};
        node.setPosition(before);
        track.inWorld = true;
        jumpToFrom(sequence, track);
    }
    track.inWorld = true;
    return *this;
}

// Scale.

Tween& Tween::scale(Vec2 to, float seconds) {
    addTrack(building(), Property::scale, Mode::to, values(to), seconds);
    return *this;
}

Tween& Tween::scaleX(float x, float seconds) {
    addTrack(building(), Property::scaleX, Mode::to, values(x), seconds);
    return *this;
}

Tween& Tween::scaleY(float y, float seconds) {
    addTrack(building(), Property::scaleY, Mode::to, values(y), seconds);
    return *this;
}

Tween& Tween::scaleFrom(Vec2 from, float seconds) {
    addFrom(building(), Property::scale, values(from), seconds);
    return *this;
}

// Rotation.

Tween& Tween::rotate(float degrees, float seconds) {
    addTrack(building(), Property::rotation, Mode::to, values(degrees), seconds);
    return *this;
}

Tween& Tween::rotateBy(float degrees, float seconds) {
    addTrack(building(), Property::rotation, Mode::by, values(degrees), seconds);
    return *this;
}

Tween& Tween::rotateFrom(float degrees, float seconds) {
    addFrom(building(), Property::rotation, values(degrees), seconds);
    return *this;
}

// Look.

Tween& Tween::fade(float alpha, float seconds) {
    addTrack(building(), Property::alpha, Mode::to, values(alpha), seconds);
    return *this;
}

Tween& Tween::fadeFrom(float alpha, float seconds) {
    addFrom(building(), Property::alpha, values(alpha), seconds);
    return *this;
}

Tween& Tween::tint(Color to, float seconds) {
    // A tint fills all four components, so the colour's own alpha is tweened with it.
    addTrack(building(), Property::tint, Mode::to, {to.r, to.g, to.b, to.a}, seconds);
    return *this;
}

Tween& Tween::value(float from, float to, float seconds, std::function<void(float)> set) {
    TweenSequence& sequence = building();
    if (!set) throw Error("a value tween needs a setter");
    TweenTrack& track = addTrack(sequence, Property::value, Mode::to, values(to), seconds);
    // A setter has no current value to read from the node, so both ends are stored now.
    track.from = values(from);
    track.to = values(to);
    track.extra = int(sequence.setters.size());
    sequence.setters.push_back(std::move(set));
    return *this;
}

Tween& Tween::punchScale(Vec2 amount, float seconds, int vibrato, float elasticity) {
    addPunch(building(), Property::scale, values(amount), seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::punchPosition(Vec2 amount, float seconds, int vibrato, float elasticity) {
    addPunch(building(), Property::position, values(amount), seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::punchRotation(float degrees, float seconds, int vibrato, float elasticity) {
    addPunch(building(), Property::rotation, values(degrees), seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::wait(float seconds) {
    // It changes no property but counts in its group like any other track, so the next group
    // starts only after it has ended.
    addTrack(building(), Property::none, Mode::to, {}, seconds);
    return *this;
}

// The last tween added.

Tween& Tween::delay(float seconds) {
    checkTime(seconds, "delay");
    TweenTrack& track = lastTrack(building(), "delay");
    track.delay = seconds;
    // The system works out offsets when it starts a group, but the first group of the first pass
    // is never started that way, so its offset has to be right from here. A from-tween has already
    // jumped by now; the delay holds back only its movement.
    track.offset = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    lastTrack(building(), "ease").ease = ease;
    return *this;
}

// The sequence.

Tween& Tween::then() {
    TweenSequence& sequence = building();
    // A new group opens only if the current one has a track. With two tracks in a group that
    // starts at 0, this records 2, and the next track opens the second group; calling it again at
    // once finds 2 is not below 2 and does nothing.
    if (sequence.groupStarts.back() < sequence.tracks.size()) sequence.groupStarts.push_back(sequence.tracks.size());
    return *this;
}

Tween& Tween::loop(int passes, Loop style) {
    TweenSequence& sequence = building();
    // Forever is -1, so it must be let through before the test for less than 1; 0 and the other
    // negatives throw with the sequence unchanged.
    if (passes != forever && passes < 1)
        throw Error(fmt::format("a tween loops a number of passes from 1 up, or forever, not {}", passes));
    sequence.passes = passes;
    sequence.style = style;
    return *this;
}

Tween& Tween::unscaled() {
    building().unscaled = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> done) {
    // An empty function is ignored before building() is asked, so it does not throw even on a
    // sequence that has started. Several completions run in the order they were added.
    if (done) building().completions.push_back(std::move(done));
    return *this;
}

// As a handle.

void Tween::kill() {
    // Only a mark: the system skips the sequence from here on and removes it at the end of an
    // animate phase, so a setter or completion may call this while the system is going through its
    // lists.
    if (const auto sequence = sequence_.lock()) sequence->finished = true;
}

// Marks the tracks of later groups too, so a sequence paused in one group cannot run on in the
// next.
void Tween::pause() {
    if (const auto sequence = sequence_.lock())
        for (TweenTrack& track : sequence->tracks) track.paused = true;
}

// Clears the same flags that pauseTweens sets, so it also lifts a pause made through the node.
void Tween::resume() {
    if (const auto sequence = sequence_.lock())
        for (TweenTrack& track : sequence->tracks) track.paused = false;
}

// A paused sequence still counts as playing.
bool Tween::playing() const {
    const auto sequence = sequence_.lock();
    return sequence && !sequence->finished && sequence->liveTarget();
}

// The node's tweens.

void killTweens(Node& target, TweenKinds kinds) {
    // Killing works track by track, so a fade in the same sequence can go on after its move is
    // killed.
    forTweensOf(target, [kinds](TweenSequence& sequence) {
        bool killed = false;
        bool anyLeft = false;
        for (TweenTrack& track : sequence.tracks) {
            if (track.state != TrackState::killed && affects(track, kinds)) {
                track.state = TrackState::killed;
                killed = true;
            }
            // Waits do not count as left: after killing the move in a move followed by a wait,
            // nothing visible remains and the sequence ends at once.
            anyLeft = anyLeft || (track.state != TrackState::killed && track.property != Property::none);
        }
        // Stays set for good, so the surviving tracks may play to their end but the completions do
        // not run.
        if (killed) sequence.completionDropped = true;
        // What is left of it would only wait, and never complete.
        if (killed && !anyLeft) sequence.finished = true;
    });
}

// A paused track's clock stands still and its group cannot end, so later groups wait for it even
// if the other tracks are done.
void pauseTweens(Node& target, TweenKinds kinds) {
    forTweensOf(target, [kinds](TweenSequence& sequence) {
        for (TweenTrack& track : sequence.tracks)
            if (affects(track, kinds)) track.paused = true;
    });
}

// Tracks go on from the elapsed time they had, since none was added while they were paused.
void resumeTweens(Node& target, TweenKinds kinds) {
    forTweensOf(target, [kinds](TweenSequence& sequence) {
        for (TweenTrack& track : sequence.tracks)
            if (affects(track, kinds)) track.paused = false;
    });
}

}  // namespace engine
