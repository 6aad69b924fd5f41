#pragma once
/// Pauses a level when the app comes back from the background: for a short while it waits until the player could
/// have pressed the pause button (a live level at rest, nothing in the way), then opens the pause panel. Lives on
/// the level scene.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace hud {

class PauseOnReturn final : public engine::Component {
public:
    static constexpr float tryEvery = 0.01f;
    static constexpr float tryFor = 2.0f;

    void onApplicationPause(bool paused) override;
    /// The level could be paused now: live, at rest, with nothing else open.
    static bool canPause();

private:
    engine::Routine pauseWhenReady();
    engine::RoutineId trying_{};
};

}  // namespace hud
