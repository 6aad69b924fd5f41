// The run loop: fixed steps no faster than real time, each frame drawn once by its last step, the background
// standing still, and the figures of the frames.
#include "host_fixture.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace {

/// A red square in the middle of the screen.
class Square : public engine::Component {
public:
    void draw(engine::DrawList& list) const override {
        list.rectangle(node().screenMatrix(), node().rect(), engine::Color{1, 0, 0, 1});
    }
};

void pushWindowEvent(Uint32 window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = what};
    SDL_PushEvent(&event);
}

using Clock = std::chrono::steady_clock;

class RunLoopTest : public test::HostTest {};

TEST_F(RunLoopTest, RunsStepsInRealTimeDrawsEachFrameOnceAndStandsStillInTheBackground) {
    engine::Node& root = world.createRoot("Canvas");
    root.setScreenSpace(true);
    root.addChild("Square").add<Square>();

    int steps = 0, drawingSteps = 0, backgroundSteps = 0, frames = 0;
    bool squareShown = false;
    host->onFrameDrawn([&](engine::Renderer& renderer) {
        ++frames;
        const engine::Pixels frame = renderer.capture();
        const std::size_t middle = (std::size_t(frame.height / 2) * frame.width + frame.width / 2) * 4;
        squareShown = frame.rgba.size() > middle && frame.rgba[middle] == 255 && frame.rgba[middle + 1] == 0;
    });

    // Half a second in front, a third of a second in the background, then a fifth in front again.
    const Uint32 window = SDL_GetWindowID(host->window());
    std::thread away([window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        pushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(std::chrono::milliseconds(330));
        pushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    });
    const auto began = Clock::now();
    host->run([&](const std::function<void()>& draw) {
        ++steps;
        if (draw) ++drawingSteps;
        if (world.applicationPaused()) ++backgroundSteps;
        world.step(draw);
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    away.join();

    const double inFront = seconds - 0.33;
    EXPECT_LE(steps, int(inFront * 60) + engine::StepClock::maxStepsPerFrame + 1) << "never faster than real time";
    EXPECT_GE(steps, 10);
    EXPECT_EQ(backgroundSteps, 1) << "one step saves what going to the background wrote, then nothing runs";
    EXPECT_EQ(drawingSteps, frames) << "one drawing step a frame";
    EXPECT_EQ(host->framesShown(), std::uint64_t(frames));
    EXPECT_LE(frames, steps);
    EXPECT_TRUE(squareShown);
    EXPECT_GT(host->firstFrameSeconds(), 0);
    EXPECT_LT(host->firstFrameSeconds(), seconds);
    EXPECT_GT(host->lastFrameSeconds(), 0);
    EXPECT_TRUE(host->quitRequested());
}

}  // namespace
