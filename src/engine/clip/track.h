#pragma once
/// One layer of an animator: the clip it plays, the clips queued behind it, and how far it has got. Advancing it
/// reports every event it passes in the order of the clip's time, however long the step:
///
///   named events at their times; "complete" at each loop's end and at the last frame of a clip that does not
///   loop, followed there by "end"; "end" also for a clip that is replaced or stopped before its last frame.
///
/// A clip that has ended holds its last pose until something replaces it.
#include "engine/clip/clip.h"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// An event raised by a track, named by the clip (for "complete" and "end", by the engine).
struct RaisedEvent {
    std::string_view name;
    const Clip* clip = nullptr;
};

inline constexpr std::string_view completeEvent = "complete";
inline constexpr std::string_view endEvent = "end";

class Track {
public:
    struct Entry {
        const Clip* clip = nullptr;
        double time = 0;
        bool loop = false;
        bool followNext = false;  // started by data or a trigger: the clip's `next` follows it
        bool ended = false;
        std::size_t nextEvent = 0;  // the first named event not yet raised in this pass
    };

    /// Starts a clip now, replacing the current one and emptying the queue.
    void play(const Clip& clip, bool loop, bool followNext, std::vector<RaisedEvent>& raised);
    /// Starts a clip `delay` seconds after everything before it has ended (a looping clip: after its current loop),
    /// or after `delay` from now when the track is idle.
    void queue(const Clip& clip, bool loop, float delay, bool followNext);
    /// Ends the current clip and forgets the queue; the track then poses nothing.
    void stop(std::vector<RaisedEvent>& raised);
    /// Moves on by that many clip seconds.
    void advance(double seconds, std::vector<RaisedEvent>& raised);

    /// The clip shown, ended or not; none when the track is empty.
    const Entry* current() const { return current_ ? &*current_ : nullptr; }
    /// A clip that has not yet ended.
    bool playing() const { return current_ && !current_->ended; }
    bool idle() const { return !playing() && queue_.empty(); }

private:
    struct Queued {
        const Clip* clip = nullptr;
        bool loop = false;
        float delay = 0;
        bool followNext = false;
    };

    void start(const Queued& next);
    /// Plays the current clip on by up to `seconds`; returns what is left once it ends or wraps.
    double runCurrent(double seconds, std::vector<RaisedEvent>& raised);
    void raiseEventsUpTo(double time, std::vector<RaisedEvent>& raised);
    /// What follows an ended or wrapping clip: the queue first, then the clip's `next`.
    std::optional<Queued> following() const;

    std::optional<Entry> current_;
    std::deque<Queued> queue_;
    double waited_ = 0;  // since the current clip ended, or since the queue was started on an idle track
};

}  // namespace engine
