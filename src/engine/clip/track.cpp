/*
 * Runs one track: the current clip, the queue behind it and the `next` that data may give.
 * `advance` spends a span of time on clips and waits in turn, carrying what is left from one to
 * the other, so clips join without gaps. Events are appended to the caller's list in the order
 * they occur; no listener is called from here.
 */
#include "engine/clip/track.h"

#include "engine/time/time.h"

#include <algorithm>

namespace engine {
namespace {

// However fast a track runs, one advance stops after this many clip starts and loop ends, so that a short looping
// clip at a huge speed cannot hang the step.
constexpr int maxPassesPerAdvance = 1000;

}  // namespace

void Track::play(const Clip& clip, bool loop, bool followNext, std::vector<RaisedEvent>& raised) {
    if (playing()) raised.push_back({endEvent, current_->clip});
    queue_.clear();
    start({&clip, loop, 0, followNext});
}

void Track::queue(const Clip& clip, bool loop, float delay, bool followNext) {
    // On an idle track the delay counts from this call, otherwise from the end of the clip before.
    if (idle()) waited_ = 0;
    queue_.push_back({&clip, loop, std::max(delay, 0.0f), followNext});
}

void Track::stop(std::vector<RaisedEvent>& raised) {
    if (playing()) raised.push_back({endEvent, current_->clip});
    current_.reset();
    queue_.clear();
}

void Track::start(const Queued& next) {
    current_ = Entry{.clip = next.clip, .loop = next.loop, .followNext = next.followNext};
    waited_ = 0;
}

// The queue goes before the clip's own `next`.
std::optional<Track::Queued> Track::following() const {
    if (!queue_.empty()) return queue_.front();
    if (current_ && current_->followNext && current_->clip->next) {
        // Resolved when the clips were read, so the name always finds its clip.
        return Queued{current_->clip->following, current_->clip->following->loop, 0, true};
    }
    return std::nullopt;
}

void Track::advance(double seconds, std::vector<RaisedEvent>& raised) {
    double left = std::max(seconds, 0.0);
    for (int pass = 0; pass < maxPassesPerAdvance; ++pass) {
        if (playing()) {
            left = runCurrent(left, raised);
            if (playing()) return;
            continue;
        }
        const auto next = following();
        if (!next) return;
        // With a 1 s clip at 0.9, a step of 0.3 and a queued delay of 0.1, `runCurrent` leaves
        // 0.2, the wait takes 0.1 and the new clip starts 0.1 in.
        const double due = next->delay - waited_;
        if (left + timeTolerance < due) {
            waited_ += left;
            return;
        }
        left = std::max(left - std::max(due, 0.0), 0.0);
        if (!queue_.empty()) queue_.pop_front();
        start(*next);
    }
}

// Returns the time left after the clip's end, or 0 while it plays on. A 0.5 s loop at 0.4 given
// 0.7 completes twice and stands at 0.1.
double Track::runCurrent(double seconds, std::vector<RaisedEvent>& raised) {
    Entry& entry = *current_;
    const double length = entry.clip->length;
    for (int pass = 0; pass < maxPassesPerAdvance; ++pass) {
        const double reached = entry.time + seconds;
        if (reached + timeTolerance < length) {
            entry.time = reached;
            raiseEventsUpTo(reached, raised);
            return 0;
        }
        raiseEventsUpTo(length, raised);
        raised.push_back({completeEvent, entry.clip});
        seconds = std::max(reached - length, 0.0);
        entry.time = length;
        if (!entry.loop || !queue_.empty()) {
            // A looping clip gives way to the queue at the end of its loop.
            raised.push_back({endEvent, entry.clip});
            entry.ended = true;
            waited_ = 0;
            return seconds;
        }
        // Both are reset together, or the next round would raise no events.
        entry.time = 0;
        entry.nextEvent = 0;
        raiseEventsUpTo(0, raised);
    }
    return 0;
}

// `nextEvent` moves past each event raised, so none comes twice in a round.
void Track::raiseEventsUpTo(double time, std::vector<RaisedEvent>& raised) {
    Entry& entry = *current_;
    const auto& events = entry.clip->events;
    while (entry.nextEvent < events.size() && events[entry.nextEvent].time <= time + timeTolerance)
        raised.push_back({events[entry.nextEvent++].name, entry.clip});
}

}  // namespace engine
