#pragma once
/// Plays keyframe clips, on a rig of parts that it draws and on the nodes below it. One player serves both kinds
/// of animation the game uses: skeletal ones that the game plays, queues and skins by name, and state machines in
/// which a flag or a trigger starts the clip of that name and the clip's `next` then follows.
///
///     animator.play("idle", 0, true);
///     animator.queue("hit");
///     animator.setSkin("jelly2");
///     animator.onEvent("use", owner, [piece = Ref(piece)](const ClipEvent&) { piece->use(); });
///     animator.setFlag("show", true);
///     co_await animator.waitFor("complete");
///
/// Clips advance with the other animations of the step (game time, times `speed`), so their events arrive on time
/// whether or not frames are drawn; targets below the animator (`"/..."`) are posed every step, the parts only when
/// drawing. Tracks are posed from the lowest up, so a higher track wins a channel that both key. Asking for a clip,
/// a skin or a track that does not exist throws `engine::Error`.
#include "engine/clip/animator_data.h"
#include "engine/clip/track.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a listener hears; the texts live as long as the animator.
struct ClipEvent {
    std::string_view name;  // a named event of the clip, "complete" or "end"
    std::string_view clip;
    int track = 0;
};

using ClipListener = std::function<void(const ClipEvent&)>;
using ClipListenerId = std::uint64_t;

class Animator final : public Component {
public:
    /// For `waitFor`: an event of any track.
    static constexpr int anyTrack = -1;
    static constexpr int maxTracks = 9;  // the wheel keeps each of its eight segments on a track of its own

    void configure(const Fields& fields) override;
    void awake() override;
    void onEnable() override;
    void draw(DrawList& list) const override;

    // Playing.
    /// Starts a clip now on the track, replacing what it plays and what is queued there.
    void play(std::string_view clip, int track = 0, bool loop = false);
    /// Starts a clip after everything already on the track (a looping clip: after its current loop), `delay`
    /// seconds later.
    void queue(std::string_view clip, int track = 0, bool loop = false, float delay = 0);
    /// Ends the track's clip ("end" if it had not ended) and empties its queue; its parts return to rest.
    void stop(int track = 0);
    /// Stops every track.
    void clear();
    /// The clip the track shows, ended or not; "" when it shows none.
    std::string_view current(int track = 0) const;
    /// Whether the track's clip has not yet ended.
    bool playing(int track = 0) const;
    /// How far into its clip the track is, in clip seconds.
    double time(int track = 0) const;
    bool hasClip(std::string_view clip) const { return data_->findClip(clip) != nullptr; }

    // The state machine: a flag turned on, or a trigger, starts the clip of that name on track 0, with its loop
    // and its next from data.
    void setFlag(std::string_view name, bool on);
    bool flag(std::string_view name) const;
    void trigger(std::string_view name);

    // Look and pace.
    /// Swaps the parts' pictures for those of a skin; "" brings back their own.
    void setSkin(std::string_view skin);
    const std::string& skin() const { return skin_; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // Events.
    /// Calls the listener for every event of that name ("" for every event). Capture `Ref`s, never `this`.
    ClipListenerId onEvent(std::string name, ClipListener listener);
    /// The same, but dropped once `owner` is gone.
    ClipListenerId onEvent(std::string name, const Object& owner, ClipListener listener);
    void removeListener(ClipListenerId id);
    /// For routines: resumes after the next event of that name on the track (or any track); also once the animator
    /// is gone, so that no routine waits for ever.
    Wait waitFor(std::string event, int track = anyTrack) const;
    /// For routines: resumes once the track plays nothing that has not ended, or the animator is gone.
    Wait waitForEnd(int track = 0) const;

    // For the clip system and for tools.
    /// Moves every track on by that much game time, poses the nodes, then tells the listeners.
    void advance(double seconds);
    /// The parts as the next frame would draw them.
    std::vector<PartLook> pose() const;
    const AnimatorData& data() const { return *data_; }

private:
    struct Listener {
        ClipListenerId id = 0;
        std::string name;
        bool owned = false;
        std::weak_ptr<const void> owner;
        ClipListener call;
        bool removed = false;
    };
    struct Pending {
        RaisedEvent event;
        int track = 0;
    };

    Track& track(int index);
    const Track* findTrack(int index) const;
    const Clip& clip(std::string_view name) const;
    void playFromData(const Clip& clip);
    void record(std::vector<RaisedEvent>& raised, int track);
    void deliver();
    void notify(const Pending& pending);
    void poseNodes();
    void resolveNodes();
    std::uint64_t eventCount(std::string_view name, int track) const;

    // Shared by every animator built from the same template.
    std::shared_ptr<const AnimatorData> data_ = std::make_shared<const AnimatorData>();
    std::vector<Track> tracks_;
    std::vector<Ref<Node>> nodes_;  // data_.nodePaths, found at wake
    const Skin* skinData_ = nullptr;
    std::string skin_;
    float speed_ = 1;
    std::map<std::string, bool, std::less<>> flags_;

    std::vector<std::shared_ptr<Listener>> listeners_;
    ClipListenerId nextListener_ = 1;
    std::deque<Pending> pending_;
    bool delivering_ = false;
    // Raised events by name, for each track and (last) for all of them, so that waits can tell one has come.
    std::map<std::string, std::vector<std::uint64_t>, std::less<>> counts_;
};

}  // namespace engine
