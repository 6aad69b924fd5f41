/*
 * Advances the sequences once per step and moves each through its groups and passes. Clocks move
 * first, running tracks write next, then due tracks read their start values, and last settle()
 * begins them, hands over to later groups and ends passes. The time by which a group overran is
 * carried into the next, so chained tweens do not drift. Entries in running_ point into sequences
 * owned by sequences_, so sequences are removed only in sweep(), after their entries.
 */
#include "engine/tween/tween_system.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// A loop of passes shorter than a step plays one pass a step rather than many in one.
constexpr int passesPerStep = 1;

// The tolerance keeps a sum of step times that falls a rounding error short of the offset from
// costing a whole extra step.
bool due(const TweenTrack& track) {
    return track.state == TrackState::waiting && !track.paused && track.elapsed + timeTolerance >= track.offset;
}

bool over(const TweenTrack& track) {
    return track.state == TrackState::done || track.state == TrackState::killed;
}

// A paused or still waiting track keeps the group open; a killed one does not, and an empty group
// is over at once.
bool groupOver(const TweenSequence& sequence) {
    for (std::size_t i = sequence.groupBegin(sequence.group); i < sequence.groupEnd(sequence.group); ++i)
        if (!over(sequence.tracks[i])) return false;
    return true;
}

bool lastGroup(const TweenSequence& sequence) {
    return sequence.backward ? sequence.group == 0 : sequence.group + 1 == sequence.groupCount();
}

// Ask lastGroup() first: going backward from group 0, the unsigned index would wrap around.
std::size_t nextGroup(const TweenSequence& sequence) {
    return sequence.backward ? sequence.group - 1 : sequence.group + 1;
}

// What the group's last tween to end overran its end by; the next group starts that far in.
double overrun(const TweenSequence& sequence) {
    // The smallest overrun belongs to the track that ended last. With ends at 0.3 and 0.5 and
    // clocks at 0.52, the overruns are 0.22 and 0.02, and the next group starts at 0.02. Killed
    // tracks are left out because their clocks stopped; if no track is done, the carry that this
    // group began with is passed on.
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = sequence.groupBegin(sequence.group); i < sequence.groupEnd(sequence.group); ++i) {
        const TweenTrack& track = sequence.tracks[i];
        if (track.state == TrackState::done) least = std::min(least, track.elapsed - track.end());
    }
    return least == std::numeric_limits<double>::infinity() ? sequence.carry : least;
}

}  // namespace

// While animating, new sequences go to a list of their own, because adding to sequences_ could
// move its elements under the loops that go through it.
void TweenSystem::add(std::shared_ptr<TweenSequence> sequence) {
    (animating_ ? incoming_ : sequences_).push_back(std::move(sequence));
}

std::size_t TweenSystem::count() const {
    const auto live = [](const auto& sequence) { return !sequence->finished; };
    return std::size_t(std::count_if(sequences_.begin(), sequences_.end(), live) +
                       std::count_if(incoming_.begin(), incoming_.end(), live));
}

void TweenSystem::animate() {
    const Time& time = World::current().time();
    scaledDelta_ = time.delta();
    unscaledDelta_ = time.unscaledDelta();
    animating_ = true;
    for (auto& sequence : sequences_) advanceClock(*sequence);
    writeRunning();
    // A full pass over all sequences before any of them settles, so that tweens beginning together
    // do not read values that one of them has just written.
    for (auto& sequence : sequences_) captureDue(*sequence);
    for (std::size_t i = 0; i < sequences_.size(); ++i) settle(*sequences_[i]);
    animating_ = false;
    sweep();
}

void TweenSystem::advanceClock(TweenSequence& sequence) {
    // Set even if the sequence has been killed already; from here on building() throws.
    sequence.started = true;
    if (sequence.finished) return;
    if (!sequence.liveTarget()) {
        sequence.finished = true;  // destroyed: gone without completing
        return;
    }
    const double delta = sequence.unscaled ? unscaledDelta_ : scaledDelta_;
    // Only the current group's clocks run. Later groups get theirs from startGroup().
    for (std::size_t i = sequence.groupBegin(sequence.group); i < sequence.groupEnd(sequence.group); ++i) {
        TweenTrack& track = sequence.tracks[i];
        // An ended tween keeps counting, so that the group knows by how much its last one overran.
        if (track.state == TrackState::done || (track.state != TrackState::killed && !track.paused))
            track.elapsed += delta;
    }
}

void TweenSystem::writeRunning() {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        const Running entry = running_[i];
        TweenSequence& sequence = *entry.sequence;
        TweenTrack& track = sequence.tracks[entry.track];
        // A setter called earlier in this loop may have killed or paused this track, so its state
        // is looked at just before each write.
        if (sequence.finished || track.state != TrackState::running || track.run != entry.run || track.paused) continue;
        if (Node* node = sequence.liveTarget()) {
            write(*node, sequence, track);
        } else {
            sequence.finished = true;
        }
    }
}

void TweenSystem::captureDue(TweenSequence& sequence) {
    Node* node = sequence.finished ? nullptr : sequence.liveTarget();
    if (!node) return;
    // A group that ended in this step hands over now, so that the next one reads its start with the others.
    if (groupOver(sequence) && !lastGroup(sequence)) startGroup(sequence, nextGroup(sequence), overrun(sequence));
    for (std::size_t i = sequence.groupBegin(sequence.group); i < sequence.groupEnd(sequence.group); ++i) {
        TweenTrack& track = sequence.tracks[i];
        // Tracks that have their values already, such as from-tweens and those in later passes of
        // a restart or yoyo loop, keep them.
        if (due(track) && !track.captured) captureTrack(*node, sequence, track);
    }
}

void TweenSystem::settle(TweenSequence& sequence) {
    int passesEnded = 0;
    // Each turn begins what is due and, if that ends the group, moves on, so short groups can pass
    // within one step. A group of 0.01 s entered with a carry of 0.015 ends at once and hands on
    // 0.005.
    while (!sequence.finished) {
        Node* node = sequence.liveTarget();
        if (!node) {
            sequence.finished = true;
            return;
        }
        if (!beginDue(*node, sequence)) return;
        const double carry = overrun(sequence);
        if (!lastGroup(sequence)) {
            startGroup(sequence, nextGroup(sequence), carry);
        } else if (passesEnded++ < passesPerStep) {
            endPass(sequence, carry);
        } else {
            return;
        }
    }
}

bool TweenSystem::beginDue(Node& node, TweenSequence& sequence) {
    bool groupOver = true;
    for (std::size_t i = sequence.groupBegin(sequence.group); i < sequence.groupEnd(sequence.group); ++i) {
        TweenTrack& track = sequence.tracks[i];
        if (due(track)) {
            // Needed for groups that were reached within settle(), after captureDue() had already
            // passed over this sequence.
            if (!track.captured) captureTrack(node, sequence, track);
            track.state = TrackState::running;
            // The new run number makes an entry left from an earlier pass stale, so the track is
            // not written twice a step and takes its place in the order from its latest start.
            running_.push_back({&sequence, i, ++track.run});
            write(node, sequence, track);
            // A setter may have killed the sequence, or the write may have failed; its other
            // tracks must not begin then.
            if (sequence.finished) return false;
        }
        groupOver = groupOver && over(track);
    }
    return groupOver;
}

void TweenSystem::startGroup(TweenSequence& sequence, std::size_t group, double carry) {
    sequence.group = group;
    sequence.carry = carry;
    // The group's full length is needed for the mirrored offsets. Tracks of 0.2 s without delay
    // and of 0.4 s after 0.1 s give 0.5; on the way back they start at 0.3 and 0.
    double length = 0;
    for (std::size_t i = sequence.groupBegin(group); i < sequence.groupEnd(group); ++i)
        length = std::max(length, sequence.tracks[i].delay + sequence.tracks[i].duration);
    for (std::size_t i = sequence.groupBegin(group); i < sequence.groupEnd(group); ++i) {
        TweenTrack& track = sequence.tracks[i];
        // On the way back a tween plays in the mirror image of its place in the group.
        track.offset = sequence.backward ? length - track.delay - track.duration : track.delay;
        track.elapsed = carry;
        if (track.state != TrackState::killed) track.state = TrackState::waiting;
    }
}

void TweenSystem::endPass(TweenSequence& sequence, double carry) {
    ++sequence.passesDone;
    if (sequence.passes != Tween::forever && sequence.passesDone >= sequence.passes) {
        // Marked before the completions run, so that they see playing() as false and node-wide
        // calls skip this sequence.
        sequence.finished = true;
        complete(sequence);
        return;
    }
    if (sequence.style == Loop::yoyo) sequence.backward = !sequence.backward;
    // Cleared so that the next pass reads its values afresh from where the node is now; the other
    // styles reuse those of the first pass.
    if (sequence.style == Loop::rerun)
        for (TweenTrack& track : sequence.tracks) track.captured = false;
    startGroup(sequence, sequence.backward ? sequence.groupCount() - 1 : 0, carry);
}

void TweenSystem::complete(TweenSequence& sequence) {
    if (sequence.completionDropped || !sequence.liveTarget()) return;
    // Taken beforehand, since a completion may destroy the node and the log would still need its
    // path.
    const std::string where = sequence.liveTarget()->path();
    // Moves the list out first, so that a completion cannot change the list being gone through.
    // Each is caught by itself, and the rest still run.
    for (auto& done : std::exchange(sequence.completions, {})) {
        try {
            done();
        } catch (const std::exception& error) {
            log::error("tween completion of {} failed: {}", where, error.what());
        } catch (...) {
            log::error("tween completion of {} failed", where);
        }
    }
}

void TweenSystem::write(Node& node, TweenSequence& sequence, TweenTrack& track) {
    try {
        writeTrack(node, sequence, track);
    } catch (const std::exception& error) {
        log::error("tween of {} failed: {}", node.path(), error.what());
        // Ends the sequence without completing it, so a setter that throws is not called again
        // every step.
        sequence.finished = true;
    }
}

void TweenSystem::sweep() {
    // Must come before the sequences are erased, as the entries point into them. A track that
    // ended and began again in this step has two entries; the one with the older run number goes.
    std::erase_if(running_, [](const Running& entry) {
        const TweenTrack& track = entry.sequence->tracks[entry.track];
        return entry.sequence->finished || track.state != TrackState::running || track.run != entry.run;
    });
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->finished; });
    for (auto& sequence : incoming_) sequences_.push_back(std::move(sequence));
    incoming_.clear();
}

TweenSystem& tweenSystem(World& world) {
    if (auto* found = world.findSystem<TweenSystem>()) return *found;
    return world.addSystem<TweenSystem>();
}

void addTweenSystem(World& world) {
    tweenSystem(world);
}

}  // namespace engine
