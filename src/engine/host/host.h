#pragma once
/// The desktop window in which the game plays as on a phone: a resizable portrait window that fits the display,
/// the game screen letterboxed in it and drawn sharp at the window's real resolution; the mouse or a touch as the
/// finger; minimising as going to the background; the close button as a request to quit.
///
/// `run` plays in real time: fixed steps of 1/60 s as real time passes (a slow frame catches up a few steps at
/// most), the last step of each frame drawing it, shown once with vertical sync or after a sleep.
#include "engine/core/geometry.h"
#include "engine/draw/draw_list.h"
#include "engine/host/event_pump.h"
#include "engine/host/step_clock.h"
#include "engine/render/renderer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class World;

class Host {
public:
    struct Options {
        std::string title = "Vantrope";
        /// The window's height as a share of the display's usable height.
        float displayShare = 0.85f;
        bool vsync = true;
        /// When the program started: the time to the first frame is counted from here.
        std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
    };

    struct Opened {
        std::unique_ptr<Host> host;
        /// Why no window opened, in one line, when `host` is null; the caller reports it and exits non-zero.
        std::string error;
    };

    /// Opens the window over the running world, sized for its game screen.
    static Opened open(World& world, Options options);
    static Opened open(World& world);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// One step of the game; it calls `draw`, when given, in the step's drawing phase. The app's own step goes
    /// here, so that it can commit what the step saved.
    using Step = std::function<void(const std::function<void()>& draw)>;
    /// Plays until quitting is asked for; the world's own step by default.
    void run(const Step& step = {});

    /// Takes the window's events: input for the world, going to the background and back, the close button.
    void pumpEvents();
    /// Collects what the world shows and draws it, then the frame hooks; `present` shows it.
    void drawFrame();
    void present();

    /// The close button was pressed, or the game asked to quit.
    bool quitRequested() const { return events_.quitRequested(); }
    void requestQuit() { events_.requestQuit(); }

    /// Called after each frame is drawn and before it is shown: overlays, captures.
    void onFrameDrawn(std::function<void(Renderer&)> hook) { frameHooks_.push_back(std::move(hook)); }

    Renderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    /// From window points to game-screen pixels, as the window is now.
    PointMapping pointMapping() const;

    // Figures, for the benchmark.
    /// Seconds of the last frame's work: its steps, drawing and showing (which waits for vertical sync when on).
    double lastFrameSeconds() const { return lastFrameSeconds_; }
    /// Seconds of the last frame's drawing alone: collecting and drawing the list.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    /// Seconds from `Options::launched` to the first frame shown; negative before it.
    double firstFrameSeconds() const { return firstFrameSeconds_; }
    std::uint64_t framesShown() const { return framesShown_; }

private:
    Host(World& world, Options options, SDL_Window* window, std::unique_ptr<Renderer> renderer);
    /// Plays one frame's worth of steps, or waits for the next step or, in the background, for an event.
    void playFrame(const Step& step);

    World& world_;
    Options options_;
    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    EventPump events_;
    StepClock clock_;
    DrawList list_;
    std::vector<std::function<void(Renderer&)>> frameHooks_;
    std::chrono::steady_clock::time_point lastTick_;
    bool drawn_ = false;
    std::string drawnScene_;
    bool backgroundStepDone_ = false;
    double lastFrameSeconds_ = 0;
    double lastDrawSeconds_ = 0;
    double firstFrameSeconds_ = -1;
    std::uint64_t framesShown_ = 0;
};

}  // namespace engine
