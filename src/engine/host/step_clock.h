#pragma once
/// Turns real time into the game's fixed steps of 1/60 s. A slow frame is caught up by a few extra steps at most;
/// a longer stall (a debugger, a dragged window) is dropped rather than replayed, so the game never spirals.
namespace engine {

class StepClock {
public:
    /// The most steps run for one frame.
    static constexpr int maxStepsPerFrame = 4;
    /// Frame times this close to a step are taken as one, so that vertical sync does not jitter between 0 and 2.
    static constexpr double snapSeconds = 0.001;

    /// The steps due after `elapsedSeconds` more real time. The first call after a reset gives a step at once.
    int advance(double elapsedSeconds);
    /// Real time until the next step is due.
    double untilNextStep() const;
    /// Forgets the backlog, after a pause: the next call to `advance` gives a step at once.
    void reset();

private:
    double backlog_ = 0;
    bool fresh_ = true;
};

}  // namespace engine
