#pragma once
/// The game's clocks. The game advances in fixed steps of 1/60 s; game time follows the time scale, unscaled time
/// does not. Times are doubles counted from the steps, so they never drift.
#include <cstdint>

namespace engine {

inline constexpr double stepSeconds = 1.0 / 60.0;
/// Waits and times are compared with this much slack, so that 0.1 s is six steps and never seven.
inline constexpr double timeTolerance = 1e-4;

class Time {
public:
    /// Moves every clock on by one step.
    void advance();

    std::uint64_t step() const { return step_; }
    double gameTime() const { return gameTime_; }
    double unscaledTime() const { return double(step_) * stepSeconds; }
    /// This step's game time, in seconds: the step times the scale.
    float delta() const { return float(stepSeconds * scale_); }
    float unscaledDelta() const { return float(stepSeconds); }

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    /// Whether game time `moment` has come, with the tolerance.
    bool reached(double moment) const { return gameTime_ + timeTolerance >= moment; }
    bool reachedUnscaled(double moment) const { return unscaledTime() + timeTolerance >= moment; }

private:
    std::uint64_t step_ = 0;
    double gameTime_ = 0;
    float scale_ = 1;
};

}  // namespace engine
