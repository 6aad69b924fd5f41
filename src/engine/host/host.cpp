#include "engine/host/host.h"

#include "engine/core/log.h"
#include "engine/render/frame_view.h"
#include "engine/text/text_settings.h"
#include "engine/world.h"

#include <SDL2/SDL.h>

#include <malloc.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// While in the background the game stands still; the window is still listened to this often.
constexpr int backgroundWaitMilliseconds = 100;
/// A window no smaller than this, in points, keeps the game usable.
constexpr int minimumWindowWidth = 180;
constexpr int minimumWindowHeight = 320;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// A portrait window of the game screen's shape, the given share of the display's usable height.
SDL_Rect windowBounds(Vec2 screenPixels, float share) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float aspect = screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 720.0f / 1280.0f;
    float height = float(usable.h) * share, width = height * aspect;
    if (width > float(usable.w) * share) {
        width = float(usable.w) * share;
        height = width / aspect;
    }
    const int w = std::max(minimumWindowWidth, int(width)), h = std::max(minimumWindowHeight, int(height));
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

/// SDL falls back to drivers that draw nowhere when no display is found; they count only when asked for by name.
bool displayDriver(const std::string& driver) {
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

/// Pictures and their uploaded copies come in blocks of megabytes that live for a scene. glibc's threshold for
/// giving such blocks memory of their own rises with every one freed, after which they are cut from the heap and
/// leave holes there that the heap never gives back; a fixed threshold keeps them apart.
constexpr int ownMemoryFromBytes = 1 << 20;

Host::Opened Host::open(World& world, Options options) {
    mallopt(M_MMAP_THRESHOLD, ownMemoryFromBytes);
    // A click that brings the window forward is also a press, as a touch would be.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without either, SDL would probe for a display anyway, and the probing prints lines of its own.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return {nullptr, "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr, std::string("no display to open the window on: ") + SDL_GetError()};
    if (const std::string driver = SDL_GetCurrentVideoDriver(); !displayDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, "no display to open the window on (only SDL's " + driver + " video driver started)"};
    }
    const SDL_Rect bounds = windowBounds(world.screenPixels(), options.displayShare);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, std::move(error)};
    }
    SDL_SetWindowMinimumSize(window, minimumWindowWidth, minimumWindowHeight);
    std::string error;
    auto renderer = Renderer::overWindow(window, options.vsync, error);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, std::move(error)};
    }
    // Trying renderers may hide and show the window again; that is no trip to the background.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    log::info("window of {} x {} points, drawn by the {} renderer", bounds.w, bounds.h, renderer->name());
    return {std::unique_ptr<Host>(new Host(world, std::move(options), window, std::move(renderer))), {}};
}

Host::Opened Host::open(World& world) {
    return open(world, Options{});
}

Host::Host(World& world, Options options, SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : world_(world),
      options_(std::move(options)),
      window_(window),
      renderer_(std::move(renderer)),
      events_(world, SDL_GetWindowID(window)) {}

Host::~Host() {
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // What SDL started for the window alone (its bus connection) goes once nothing else of SDL is in use.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

PointMapping Host::pointMapping() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Vec2 pixels = renderer_->outputPixels();
    const Vec2 perPoint = width > 0 && height > 0 ? pixels / Vec2(float(width), float(height)) : Vec2(1, 1);
    return {perPoint, Letterbox::fit(world_.screenPixels(), pixels)};
}

void Host::pumpEvents() {
    // Typed text reaches the game only while a field asks for it, so keys stay keys the rest of the time.
    const bool wanted = world_.input().textWanted();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    events_.pump(pointMapping());
}

void Host::drawFrame() {
    const auto began = Clock::now();
    list_.clear();
    // Texts are shaped for the window's real pixels, so a large window shows them as sharp as a phone.
    setTextPixelRatio(renderer_->letterbox(world_.screenPixels()).scale);
    world_.collectDrawing(list_);
    renderer_->draw(list_, FrameView::of(world_));
    // The scene before keeps its pictures for a while after it is gone, which would double the memory they take.
    if (world_.sceneName() != drawnScene_) renderer_->dropUndrawnTextures(), drawnScene_ = world_.sceneName();
    for (auto& hook : frameHooks_) hook(*renderer_);
    drawn_ = true;
    lastDrawSeconds_ = secondsBetween(began, Clock::now());
}

void Host::present() {
    // A frame that no step drew would show whatever the last one left behind.
    if (!drawn_) return;
    renderer_->present();
    drawn_ = false;
    ++framesShown_;
    if (firstFrameSeconds_ < 0) firstFrameSeconds_ = secondsBetween(options_.launched, Clock::now());
}

void Host::run(const Step& step) {
    const Step stepper = step ? step : [this](const std::function<void()>& draw) { world_.step(draw); };
    clock_.reset();
    lastTick_ = Clock::now();
    while (!quitRequested()) playFrame(stepper);
}

void Host::playFrame(const Step& step) {
    pumpEvents();
    if (quitRequested()) return;
    if (world_.applicationPaused()) {
        // One more step saves what the game wrote as it went to the background; then it stands still.
        if (!backgroundStepDone_) step({});
        backgroundStepDone_ = true;
        SDL_WaitEventTimeout(nullptr, backgroundWaitMilliseconds);
        clock_.reset();
        return;
    }
    backgroundStepDone_ = false;
    const auto began = Clock::now();
    const int steps = clock_.advance(secondsBetween(lastTick_, began));
    lastTick_ = began;
    if (steps == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(clock_.untilNextStep()));
        return;
    }
    const std::function<void()> draw = [this] { drawFrame(); };
    for (int i = 1; i <= steps; ++i) step(i == steps ? draw : std::function<void()>());
    present();
    lastFrameSeconds_ = secondsBetween(began, Clock::now());
}

}  // namespace engine
