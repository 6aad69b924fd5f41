#pragma once
/// Plays every tween sequence of the world, in the animate phase of each step (the rules are in tween.h).
///
/// A step: every sequence's clock moves on; the tweens already running write, in the order in which they began;
/// then the tweens whose delay ends now read their start values, all before any of them writes, and write after the
/// running ones; groups hand over to the next, loops restart and finished sequences complete. A sequence made during
/// the step's animate phase waits for the next.
#include "engine/tween/sequence.h"
#include "engine/world.h"

#include <memory>
#include <vector>

namespace engine {

class TweenSystem final : public System {
public:
    void animate() override;

    /// Takes a new sequence; it first advances in the next animate phase.
    void add(std::shared_ptr<TweenSequence> sequence);

    /// The node's sequences, the ones made in this step included.
    template <typename Visit>
    void forEachOf(const Node& target, Visit visit) {
        for (auto* list : {&sequences_, &incoming_})
            for (auto& sequence : *list)
                if (!sequence->finished && sequence->target.get() == &target) visit(*sequence);
    }

    /// Sequences that have not finished.
    std::size_t count() const;

private:
    struct Running {
        TweenSequence* sequence;
        std::size_t track;
        std::uint32_t run;
    };

    void advanceClock(TweenSequence& sequence);
    void writeRunning();
    void captureDue(TweenSequence& sequence);
    void settle(TweenSequence& sequence);
    bool beginDue(Node& node, TweenSequence& sequence);
    void startGroup(TweenSequence& sequence, std::size_t group, double carry);
    void endPass(TweenSequence& sequence, double carry);
    void complete(TweenSequence& sequence);
    void write(Node& node, TweenSequence& sequence, TweenTrack& track);
    void sweep();

    std::vector<std::shared_ptr<TweenSequence>> sequences_;
    std::vector<std::shared_ptr<TweenSequence>> incoming_;  // made during the animate phase
    std::vector<Running> running_;                          // in the order they began
    bool animating_ = false;
    double scaledDelta_ = 0;  // this step's, from the world's clock
    double unscaledDelta_ = 0;
};

/// The world's tween system, made if it has none.
TweenSystem& tweenSystem(World& world);
void addTweenSystem(World& world);

}  // namespace engine
