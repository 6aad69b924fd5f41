// The window's events as the game sees them: the finger through the letterbox, the wheel, keys and text, going to
// the background and back, and the close button.
#include "host_fixture.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// SDL's mouse events carry whole points, so a fraction is cut off: a middle of 227.5 arrives as
// 227. The fields not named stay zero. `which` tells a real mouse, 0 here, from the mouse events
// that SDL makes out of touches.
SDL_Event mouseButton(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button = {.type = type, .which = which, .button = button, .x = int(x), .y = int(y)};
    return event;
}

SDL_Event mouseMotion(float x, float y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion = {.type = SDL_MOUSEMOTION, .which = which, .x = int(x), .y = int(y)};
    return event;
}

// Unlike the mouse's points, a finger's x and y are fractions of the window: 0.5, 0.5 is its
// middle at whatever size it has. The finger id is what keeps two touches apart, as both come from
// touch device 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 window) {
    SDL_Event event{};
    event.type = type;
    event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y, .windowID = window};
    return event;
}

// Only the key code is filled in; the scancode and the modifiers stay zero, so a key has to be
// recognised by its code. `repeat` marks the presses that a held key goes on sending.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = Uint8(repeat), .keysym = {.sym = code}};
    return event;
}

SDL_Event windowEvent(Uint8 what, Uint32 window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = what};
    return event;
}

/// What one step sees of the input.
struct Seen {
    bool pressed = false, held = false, released = false;
    Vec2 pixel{-1, -1};
    std::vector<std::string> keys;
    std::string typed;
    float wheel = 0;
};

// Drives the host and the input without stepping the world, so a test sees what one pump delivers
// and nothing that components do with it.
class EventPumpTest : public test::HostTest {
protected:
    /// Pushes the events, lets the host take them, and begins a step.
    Seen after(std::vector<SDL_Event> events) {
        // SDL copies each event into its queue, so the vector may go once this returns. The pump
        // then hands the queued events to the world's input, and `beginStep` makes them the
        // current step's; read before that, the input would still show the step before.
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        host->pumpEvents();
        engine::Input& input = world.input();
        input.beginStep();
        // The values are matched to the fields of `Seen` by position, so the two orders have to
        // stay the same. Keys and text are copied out and outlast the next step.
        return {input.pressed(), input.held(),  input.released(), input.pointerPixel(),
                input.keys(),    input.typed(), input.wheel()};
    }
    Uint32 windowId() const { return SDL_GetWindowID(host->window()); }
    /// The window in points; the game screen fills its height.
    Vec2 windowPoints() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(host->window(), &w, &h);
        return {float(w), float(h)};
    }
};

TEST_F(EventPumpTest, TheLeftButtonIsTheFingerInGameScreenPixels) {
    const Vec2 window = windowPoints();
    const Vec2 middle = window * 0.5f;
    // The game screen is 1280 pixels high and fills the window's height, so this is the size of
    // one point in game pixels. It also serves as the tolerance below, since cutting a coordinate
    // to whole points shifts it by less than one point.
    const float pixelsPerPoint = 1280 / window.y;

    // Before the first press the pointer stands at -1, -1, and a bare movement has to leave it
    // there.
    Seen seen = after({mouseMotion(middle.x, middle.y)});
    EXPECT_FALSE(seen.pressed) << "moving without a press is not the finger";
    EXPECT_EQ(seen.pixel, Vec2(-1, -1));

    seen = after({mouseButton(SDL_MOUSEBUTTONDOWN, middle.x, middle.y, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(seen.pressed) << "the right button";

    seen = after({mouseButton(SDL_MOUSEBUTTONDOWN, middle.x, middle.y)});
    EXPECT_TRUE(seen.pressed && seen.held);
    EXPECT_NEAR(seen.pixel.x, 360, pixelsPerPoint);
    EXPECT_NEAR(seen.pixel.y, 640, pixelsPerPoint);

    // The button is still down from the step before, so a movement now drags the finger: it stays
    // held, but the press is not reported a second time.
    seen = after({mouseMotion(middle.x + 50, middle.y - 20)});
    EXPECT_TRUE(seen.held && !seen.pressed);
    EXPECT_NEAR(seen.pixel.x, 360 + 50 * pixelsPerPoint, pixelsPerPoint);
    EXPECT_NEAR(seen.pixel.y, 640 - 20 * pixelsPerPoint, pixelsPerPoint);

    // The first event is marked as made from a touch and has to be passed over; the second lets go
    // of the button held since the earlier step.
    seen = after({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                  mouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_TRUE(seen.released && !seen.held) << "a touch reported as a mouse is not a second finger";
    // The click lies 10 points from the window's left edge, while pixel 0 is the left edge of the
    // letterbox, so one bar's width is taken off. In a window of 600 by 400 a point is 3.2 pixels
    // and the bar (1920 - 720) / 2 = 600, which would give 32 - 600 = -568.
    EXPECT_NEAR(seen.pixel.x, 10 * pixelsPerPoint - (window.x * pixelsPerPoint - 720) / 2, pixelsPerPoint);
}

TEST_F(EventPumpTest, ATouchIsTheFingerAndASecondTouchIsIgnored) {
    const Uint32 id = windowId();
    Seen seen = after({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, id)});
    EXPECT_TRUE(seen.pressed);
    EXPECT_NEAR(seen.pixel.x, 360, 4);
    EXPECT_NEAR(seen.pixel.y, 640, 4);
    // Finger 7 is down already, so finger 8 may neither press again nor move the pointer. Only the
    // movement of finger 7 counts: 0.25 of the height is pixel 320, where finger 8 would have
    // given 256.
    seen = after({finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f, id), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f, id),
                  finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f, id)});
    EXPECT_FALSE(seen.pressed);
    EXPECT_NEAR(seen.pixel.x, 360, 4);
    EXPECT_NEAR(seen.pixel.y, 320, 4);
    // Finger 8 lifts first, at a height of 0.1 or pixel 128. That the pointer still reads 320
    // shows the release was taken from finger 7.
    seen = after({finger(SDL_FINGERUP, 8, 0.1f, 0.1f, id), finger(SDL_FINGERUP, 7, 0.5f, 0.25f, id)});
    EXPECT_TRUE(seen.released);
    EXPECT_NEAR(seen.pixel.y, 320, 4);
}

TEST_F(EventPumpTest, ALandscapeWindowLetterboxesTheScreenAndClicksMapThroughIt) {
    SDL_SetWindowSize(host->window(), 600, 400);
    // The resize is taken by a pump of its own, before the mapping is read.
    host->pumpEvents();
    const engine::PointMapping mapping = host->pointMapping();
    // A height of 400 leaves a width of 400 * 720 / 1280 = 225. The bars share the other 375
    // points, 187.5 each, and the origin is cut to the whole point 187. The cases below are worked
    // from these numbers, so a mismatch ends the test here.
    ASSERT_EQ(mapping.box.size, Vec2(225, 400));
    ASSERT_EQ(mapping.box.origin, Vec2(187, 0));

    // A pixel is the point less the box's origin, times 1280 / 400 = 3.2. So x 300 gives 113 * 3.2
    // = 361.6, and x 100 in the left bar gives -87 * 3.2 = -278.4: points outside are not clamped
    // to the edge.
    const struct {
        Vec2 point;
        Vec2 pixel;
    } cases[] = {
        {{187, 0}, {0, 0}},
        {{300, 200}, {361.6f, 640}},
        {{412, 400}, {720, 1280}},
        {{100, 200}, {-278.4f, 640}},  // in the bar: outside the game screen, where nothing is hit
    };
    for (const auto& c : cases) {
        // Press and release go in together, and the second `beginStep` further down finishes them,
        // so that the next case starts with the finger up.
        const Seen seen = after({mouseButton(SDL_MOUSEBUTTONDOWN, c.point.x, c.point.y),
                                 mouseButton(SDL_MOUSEBUTTONUP, c.point.x, c.point.y)});
        EXPECT_NEAR(seen.pixel.x, c.pixel.x, 0.1f) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(seen.pixel.y, c.pixel.y, 0.1f) << c.point.x << ", " << c.point.y;
        world.input().beginStep();  // the release
    }

    // The frame is drawn at the size of the letterbox.
    engine::Pixels frame;
    // The callback holds a reference to the local `frame`, so no frame may be drawn once this
    // test's body has ended. It runs within `drawFrame`, which is why the size can be checked
    // straight after.
    host->onFrameDrawn([&frame](engine::Renderer& renderer) { frame = renderer.capture(); });
    host->drawFrame();
    EXPECT_EQ(frame.width, 225);
    EXPECT_EQ(frame.height, 400);
}

TEST_F(EventPumpTest, KeysByNameTextAndTheWheel) {
    // Nine key events give seven names. The repeat of Escape is dropped, while that of Backspace
    // is kept, so that holding it goes on deleting. Caps Lock gives no name at all.
    Seen seen = after({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_RETURN), key(SDLK_a), key(SDLK_7),
                       key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, true), key(SDLK_LEFT), key(SDLK_CAPSLOCK)});
    EXPECT_THAT(seen.keys, ::testing::ElementsAre("Escape", "Return", "a", "7", "Backspace", "Backspace", "Left"));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL keeps the text in a fixed array inside the event, so it is copied with a bound. The
    // accented letter takes two bytes in UTF-8 and has to come through whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é!");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole and the precise amounts differ on purpose: a result of 1.5 shows that the precise
    // one is read, where 2 would mean the rounded one.
    wheel.wheel = {.type = SDL_MOUSEWHEEL,
                   .y = 2,
                   .direction = SDL_MOUSEWHEEL_NORMAL,
                   .preciseY = 1.5f,
                   .mouseX = 10,
                   .mouseY = 20};
    seen = after({text, wheel});
    EXPECT_EQ(seen.typed, "é!");
    EXPECT_FLOAT_EQ(seen.wheel, 1.5f);
}

/// Writes what the application hears of going to the background.
class PauseListener : public engine::Component {
public:
    // Not owned, and used without a check, so it has to be set before the first pause or resume is
    // heard.
    std::vector<bool>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused); }
};

TEST_F(EventPumpTest, MinimisingPausesRestoringResumesAndClosingAsksToQuit) {
    std::vector<bool> heard;
    world.createRoot("Listener").add<PauseListener>().heard = &heard;
    world.step();
    const Uint32 id = windowId();
    // No world step follows the event: both the flag and the listener's call have to come from the
    // pump, since a world in the background may not be stepping.
    after({windowEvent(SDL_WINDOWEVENT_MINIMIZED, id)});
    EXPECT_TRUE(world.applicationPaused());
    after({windowEvent(SDL_WINDOWEVENT_RESTORED, id)});
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(host->quitRequested());
    // Closing only raises a request that the host can be asked about; the window itself is still
    // there for the fixture to take down.
    after({windowEvent(SDL_WINDOWEVENT_CLOSE, id)});
    EXPECT_TRUE(host->quitRequested());
}

}  // namespace
