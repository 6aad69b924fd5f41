/*
 * Plays clips on numbered tracks and turns their keys into node changes and part looks. Events
 * raised by the tracks take one path: record() counts them and puts them in `pending_`, then
 * deliver() hands them to listeners one at a time. Methods that raise events change the tracks
 * first and deliver last, so a listener may itself play or stop clips. advance() moves the tracks
 * and poses the nodes, which awake() must have resolved; pose() and draw() work out the parts
 * afresh when asked.
 */
#include "engine/clip/animator.h"

#include "engine/clip/clip_system.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Listeners that keep raising events (an "end" listener that replays the clip it heard end) stop here.
constexpr std::size_t maxEventsPerDelivery = 10000;

}  // namespace

// Set-up.

void Animator::configure(const Fields& fields) {
    data_ = readOnce<AnimatorData>(fields, [&] { return readAnimatorData(fields, world().resources()); });
    skin_ = data_->skin;
    skinData_ = skin_.empty() ? nullptr : data_->rig.findSkin(skin_);
    speed_ = data_->speed;
}

void Animator::awake() {
    resolveNodes();
    clipSystem(world()).add(*this);
}

// Slot i of `nodes_` belongs to path i, since channels refer to nodes by index. A path not found
// therefore still takes an empty slot, which poseNodes() passes over.
void Animator::resolveNodes() {
    nodes_.clear();
    for (const std::string& path : data_->nodePaths) {
        Node* found = path.empty() ? &node() : node().find(path);
        if (!found) log::error("Animator on {}: its clips move \"/{}\", which is not below it", node().path(), path);
        nodes_.emplace_back(found);
    }
}

void Animator::onEnable() {
    if (data_->play) playFromData(*data_->findClip(*data_->play));
}

// Playing.

Track& Animator::track(int index) {
    if (index < 0 || index >= maxTracks)
        throw Error(fmt::format("Animator on {}: no track {} (0 to {})", node().path(), index, maxTracks - 1));
    // Tracks appear on demand: asking for index 2 first also creates 0 and 1. Growing may move the
    // existing ones, so don't hold a reference across a later call.
    if (std::size_t(index) >= tracks_.size()) tracks_.resize(std::size_t(index) + 1);
    return tracks_[std::size_t(index)];
}

const Track* Animator::findTrack(int index) const {
    if (index < 0 || std::size_t(index) >= tracks_.size()) return nullptr;
    return &tracks_[std::size_t(index)];
}

const Clip& Animator::clip(std::string_view name) const {
    if (const Clip* found = data_->findClip(name)) return *found;
    throw Error(fmt::format("Animator on {}: no clip named \"{}\"", node().path(), name));
}

void Animator::play(std::string_view name, int index, bool loop) {
    // Looked up first, so that an unknown name throws before the track is touched.
    const Clip& chosen = clip(name);
    std::vector<RaisedEvent> raised;
    track(index).play(chosen, loop, false, raised);
    record(raised, index);
    deliver();
}

void Animator::playFromData(const Clip& chosen) {
    std::vector<RaisedEvent> raised;
    track(0).play(chosen, chosen.loop, true, raised);
    record(raised, 0);
    deliver();
}

void Animator::queue(std::string_view name, int index, bool loop, float delay) {
    track(index).queue(clip(name), loop, delay, false);
}

void Animator::stop(int index) {
    std::vector<RaisedEvent> raised;
    track(index).stop(raised);
    record(raised, index);
    deliver();
}

void Animator::clear() {
    std::vector<RaisedEvent> raised;
    // Every track is stopped before any listener hears of it, so a clip that a listener starts in
    // reply is not stopped by this loop.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i].stop(raised);
        record(raised, int(i));
    }
    deliver();
}

std::string_view Animator::current(int index) const {
    const Track* found = findTrack(index);
    return found && found->current() ? std::string_view(found->current()->clip->name) : std::string_view();
}

bool Animator::playing(int index) const {
    const Track* found = findTrack(index);
    return found && found->playing();
}

double Animator::time(int index) const {
    const Track* found = findTrack(index);
    return found && found->current() ? found->current()->time : 0;
}

// The state machine.

void Animator::setFlag(std::string_view name, bool on) {
    // Only a change from off to on starts the clip; setting a flag that is already on does not
    // restart it, and turning it off leaves the tracks alone.
    const bool starts = on && !flag(name);
    const Clip* started = starts ? &clip(name) : nullptr;  // an unknown clip throws before the flag changes
    auto found = flags_.find(name);
    if (found == flags_.end()) found = flags_.emplace(std::string(name), false).first;
    found->second = on;
    if (started) playFromData(*started);
}

bool Animator::flag(std::string_view name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

void Animator::trigger(std::string_view name) {
    playFromData(clip(name));
}

// Look.

void Animator::setSkin(std::string_view name) {
    const Skin* found = nullptr;
    if (!name.empty()) {
        found = data_->rig.findSkin(name);
        if (!found) throw Error(fmt::format("Animator on {}: no skin named \"{}\"", node().path(), name));
    }
    skin_ = std::string(name);
    skinData_ = found;
}

// Events.

ClipListenerId Animator::onEvent(std::string name, ClipListener listener) {
    auto added = std::make_shared<Listener>();
    added->id = nextListener_++;
    added->name = std::move(name);
    added->call = std::move(listener);
    listeners_.push_back(added);
    return added->id;
}

ClipListenerId Animator::onEvent(std::string name, const Object& owner, ClipListener listener) {
    const ClipListenerId id = onEvent(std::move(name), std::move(listener));
    // The listener just added is the last one. `owned` tells a listener without an owner from one
    // whose owner is gone.
    listeners_.back()->owned = true;
    listeners_.back()->owner = owner.lifeToken();
    return id;
}

void Animator::removeListener(ClipListenerId id) {
    // notify() may be walking a copy of this list, which erasing does not reach; the mark on the
    // shared listener does.
    for (auto& listener : listeners_)
        if (listener->id == id) listener->removed = true;
    std::erase_if(listeners_, [id](const auto& listener) { return listener->id == id; });
}

// Counts and queues events without calling anyone. Each name has a count per track and a last slot
// for the total: an event on track 1 raises slot 1 and the slot at maxTracks. `raised` is emptied
// so that the caller can reuse it for the next track without counting an event twice.
void Animator::record(std::vector<RaisedEvent>& raised, int trackIndex) {
    for (const RaisedEvent& event : raised) {
        auto found = counts_.find(event.name);
        if (found == counts_.end())
            found = counts_.emplace(std::string(event.name), std::vector<std::uint64_t>()).first;
        auto& counts = found->second;
        if (counts.size() < std::size_t(maxTracks) + 1) counts.resize(std::size_t(maxTracks) + 1);
        ++counts[std::size_t(trackIndex)];
        ++counts.back();
        pending_.push_back({event, trackIndex});
    }
    raised.clear();
}

std::uint64_t Animator::eventCount(std::string_view name, int trackIndex) const {
    const auto found = counts_.find(name);
    if (found == counts_.end()) return 0;
    const std::size_t slot = trackIndex == anyTrack ? std::size_t(maxTracks) : std::size_t(trackIndex);
    return slot < found->second.size() ? found->second[slot] : 0;
}

void Animator::deliver() {
    // Events raised by listeners join the end of the line, so every listener hears them in the order they came.
    if (delivering_) return;
    // A nested call has returned above; the loop already running picks up what it queued.
    delivering_ = true;
    std::size_t delivered = 0;
    while (!pending_.empty()) {
        if (++delivered > maxEventsPerDelivery) {
            log::error("Animator on {}: its listeners keep raising events; {} left undelivered", node().path(),
                       pending_.size());
            // Only the calls are dropped. The counts were raised in record(), so waits on these
            // events still end.
            pending_.clear();
            break;
        }
        // Copied and removed before the calls, because listeners may add to the queue meanwhile.
        const Pending next = pending_.front();
        pending_.pop_front();
        notify(next);
    }
    delivering_ = false;
}

void Animator::notify(const Pending& pending) {
    const ClipEvent event{pending.event.name, pending.event.clip->name, pending.track};
    // A listener added during a call hears from the next event on; one removed during it is not called again.
    const auto calling = listeners_;
    for (const auto& listener : calling) {
        if (listener->removed || (!listener->name.empty() && listener->name != event.name)) continue;
        if (listener->owned && listener->owner.expired()) {
            removeListener(listener->id);
            continue;
        }
        // A listener that throws is logged, so the others still hear the event and deliver() gets
        // to clear `delivering_`.
        try {
            listener->call(event);
        } catch (const std::exception& error) {
            log::error("\"{}\" listener of Animator on {}: {}", event.name, node().path(), error.what());
        }
    }
}

Wait Animator::waitFor(std::string event, int trackIndex) const {
    if (trackIndex != anyTrack && (trackIndex < 0 || trackIndex >= maxTracks))
        throw Error(fmt::format("Animator on {}: no track {} (0 to {})", node().path(), trackIndex, maxTracks - 1));
    const Ref<const Animator> self(this);
    // Compared by count, so events from before the call do not satisfy the wait: with 2 so far, it
    // ends at 3. It also ends when the animator is gone.
    const std::uint64_t before = eventCount(event, trackIndex);
    return until([self, event = std::move(event), trackIndex, before] {
        return !self || self->eventCount(event, trackIndex) > before;
    });
}

Wait Animator::waitForEnd(int trackIndex) const {
    const Ref<const Animator> self(this);
    return until([self, trackIndex] { return !self || !self->playing(trackIndex); });
}

// The step.

void Animator::advance(double seconds) {
    std::vector<RaisedEvent> raised;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i].advance(seconds * speed_, raised);
        record(raised, int(i));
    }
    // Nodes are posed before listeners run, so a listener finds them where this step put them.
    poseNodes();
    deliver();
}

void Animator::poseNodes() {
    if (nodes_.empty()) return;
    // For each node and channel, the highest track that keys it wins; the winners are then applied from the lowest
    // track up, so that a higher track's x still lands on a lower track's pos. Each node is set once per channel,
    // so that a switch (`active`) never flickers between tracks.
    struct Winner {
        std::size_t track;
        const ChannelKeys* keys;
        double time;
    };
    std::vector<Winner> winners;
    for (std::size_t i = tracks_.size(); i-- > 0;) {
        const Track::Entry* entry = tracks_[i].current();
        if (!entry) continue;
        for (const ChannelKeys& keys : entry->clip->channels) {
            if (!keys.target.node) continue;
            const bool taken = std::any_of(winners.begin(), winners.end(), [&keys](const Winner& w) {
                return w.keys->target.index == keys.target.index && w.keys->channel == keys.channel;
            });
            if (!taken) winners.push_back({i, &keys, entry->time});
        }
    }
    // Winners were gathered from the top down. If track 1 keys x and track 0 keys pos on one node,
    // the list is x, pos and becomes pos, x; a stable sort keeps the clip's own order within a
    // track.
    std::stable_sort(winners.begin(), winners.end(),
                     [](const Winner& a, const Winner& b) { return a.track < b.track; });
    for (const Winner& winner : winners)
        if (Node* target = nodes_[winner.keys->target.index].get())
            applyToNode(*target, winner.keys->channel, winner.keys->sample(winner.time));
}

std::vector<PartLook> Animator::pose() const {
    // Starts from the rest looks on each call, so nothing carries over from earlier frames. Tracks
    // apply from the lowest up, which gives higher ones the last word.
    std::vector<PartLook> looks = data_->rig.restLooks(skinData_);
    for (const Track& each : tracks_) {
        const Track::Entry* entry = each.current();
        if (!entry) continue;
        for (const ChannelKeys& keys : entry->clip->channels)
            if (!keys.target.node) applyToLook(looks[keys.target.index], keys.channel, keys.sample(entry->time));
    }
    return looks;
}

void Animator::draw(DrawList& list) const {
    if (data_->rig.parts.empty()) return;
    data_->rig.draw(list, pose(), node().screenMatrix(), node().worldColor());
}

}  // namespace engine
