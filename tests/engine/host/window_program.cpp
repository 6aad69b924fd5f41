/*
 * Runs a window over a small world until it is told to quit, and reports what happens as lines on
 * standard output, so that another process can follow it by reading. The pad reports clicks from
 * inside the world's steps, while the callback for drawn frames reports the saved picture and each
 * change of the letterbox. The loop gathers frame times for a closing summary, and errors logged
 * on the way decide the exit status.
 */
#include "window_program.h"

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/host/host.h"
#include "engine/render/png.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace test {
namespace {

// Output to a pipe is held back in blocks, so without the flush a reader waiting for a line might
// not get it until the program ends.
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// The whole design canvas in one colour, so that the letterbox shows.
class Backdrop : public engine::Component {
public:
    void draw(engine::DrawList& list) const override {
        list.rectangle(node().screenMatrix(), {{-360, -640}, {360, 640}}, engine::Color{0.15f, 0.2f, 0.35f, 1});
    }
};

/// A button in all but name: a press and a release both on it make a click, reported with the pointer's pixel.
class Pad : public engine::Component {
public:
    // The press is looked at before the release, so a click that begins and ends within one step
    // still counts. A press off the pad disarms it, and sliding onto the pad before letting go
    // then reports nothing.
    void update() override {
        const engine::Input& input = engine::world().input();
        if (input.pressed()) armed_ = contains(input.pointerPixel());
        if (!input.released()) return;
        if (armed_ && contains(input.pointerPixel()))
            say(fmt::format("click {:.0f} {:.0f}", input.pointerPixel().x, input.pointerPixel().y));
        armed_ = false;
    }
    void draw(engine::DrawList& list) const override {
        list.rectangle(node().screenMatrix(), node().rect(),
                       armed_ ? engine::Color{1, 0.8f, 0.2f, 1} : engine::Color{0.9f, 0.4f, 0.1f, 1});
    }

private:
    // The rectangle is in the node's own space, so the pixel is first turned into screen
    // coordinates and then taken back through the inverse of the matrix that the pad is drawn
    // with.
    bool contains(engine::Vec2 pixel) const {
        const engine::Vec2 screen = engine::world().pixelToScreen(pixel);
        return node().rect().contains(engine::apply(glm::inverse(node().screenMatrix()), screen));
    }
    // True from a press on the pad until the release, wherever that falls; it also picks the
    // brighter colour.
    bool armed_ = false;
};

std::string describe(const engine::Letterbox& box) {
    return fmt::format("screen at {:.0f},{:.0f} size {:.0f}x{:.0f}", box.origin.x, box.origin.y, box.size.x,
                       box.size.y);
}

}  // namespace

int runWindowProgram(int argc, char** argv) {
    std::string shot;
    // Stops one short of the end because an option needs a value after it: a closing `--shot`
    // alone is ignored, and of several the last wins.
    for (int i = 0; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--shot") shot = argv[i + 1];
    engine::log::setPrinted(false);
    engine::World world({.screenPixels = {720, 1280}, .seed = 1});
    engine::Node& canvas = world.createRoot("Canvas");
    canvas.setScreenSpace(true);
    canvas.add<Backdrop>();
    engine::Node& pad = canvas.addChild("Pad");
    pad.setSize({300, 200});
    pad.add<Pad>();

    auto opened = engine::Host::open(world);
    if (!opened.host) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    engine::Host& host = *opened.host;
    std::string shown;
    host.onFrameDrawn([&](engine::Renderer& renderer) {
        // The exchange empties `shot` once the file is written, so later frames skip the capture.
        // If saving fails the path stays, and the next frame tries again.
        if (!shot.empty() && engine::savePng(renderer.capture(), shot)) say("shot " + std::exchange(shot, {}));
        // The letterbox as drawn, each time it changes: the test waits for it after a resize.
        if (std::string now = describe(renderer.letterbox(world.screenPixels())); now != shown) say(shown = now);
    });
    std::vector<double> frames;
    host.run([&](const std::function<void()>& draw) {
        world.step(draw);
        // Only a step that draws stands for a frame, and before the first frame is shown there is
        // no time to record.
        if (draw && host.framesShown() > 0) frames.push_back(host.lastFrameSeconds());
        if (world.input().keyPressed("Escape")) host.requestQuit();
    });
    std::sort(frames.begin(), frames.end());
    // With an even count this is the upper of the two middle values: index 2 of 4. An empty list
    // gives 0 instead of a read past its end.
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    say(fmt::format("quit after {} frames; first frame {:.0f} ms, median frame {:.2f} ms ({})", host.framesShown(),
                    host.firstFrameSeconds() * 1000, median * 1000, host.renderer().name()));
    const auto errors = engine::log::takeErrors();
    for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return errors.empty() ? 0 : 1;
}

}  // namespace test
