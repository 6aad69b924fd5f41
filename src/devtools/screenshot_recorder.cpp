/*
 * Captures the running game at a fixed rate of game time and writes each picture as a PNG with
 * transparency. Waking picks a new folder and makes an off-screen renderer of the screen's size.
 * After that, each late update adds up game time and, when a picture is due, starts a routine that
 * draws at the end of the step. The picture counter drives the file names, the schedule and the
 * stopping test, so it moves on only after a successful save.
 */
#include "devtools/screenshot_recorder.h"

#include "devtools/transparent_frame.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/render/frame_view.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/world.h"

#include <fmt/format.h>

#include <system_error>

namespace devtools {
namespace fs = std::filesystem;

namespace {
constexpr int folderTries = 10000;
}

// Defined here because the header only declares engine::Renderer, and destroying the unique_ptr
// needs the complete type.
TransparentBackgroundScreenshotRecorder::TransparentBackgroundScreenshotRecorder() = default;
TransparentBackgroundScreenshotRecorder::~TransparentBackgroundScreenshotRecorder() = default;

void TransparentBackgroundScreenshotRecorder::configure(const engine::Fields& fields) {
    folderBaseName_ = fields.text("folderBaseName", folderBaseName_);
    frameRate_ = fields.integer("frameRate", frameRate_);
    framesToCapture_ = fields.integer("framesToCapture", framesToCapture_);
    if (frameRate_ <= 0) fields.fail("frameRate must be above 0");
    // A name with a directory in it fails the comparison: "shots/run" has the filename "run",
    // which differs from the whole.
    if (folderBaseName_.empty() || fs::path(folderBaseName_).filename() != fs::path(folderBaseName_))
        fields.fail("folderBaseName must be a plain folder name");
}

// Tries the bare name, then the suffixes 1 to 9999, and returns an empty path when all are taken.
// Nothing is created here; awake() does that.
fs::path TransparentBackgroundScreenshotRecorder::freeFolder(const fs::path& parent, const std::string& base) {
    std::error_code error;
    if (!fs::exists(parent / base, error)) return parent / base;
    for (int n = 1; n < folderTries; ++n)
        if (!fs::exists(parent / (base + std::to_string(n)), error)) return parent / (base + std::to_string(n));
    return {};
}

void TransparentBackgroundScreenshotRecorder::awake() {
    const fs::path parent = baseFolder.empty() ? fs::current_path() : baseFolder;
    folder_ = freeFolder(parent, folderBaseName_);
    std::error_code error;
    if (folder_.empty() || !fs::create_directories(folder_, error)) {
        engine::log::error("the screenshot recorder cannot make a folder below {}: {}", parent.string(),
                           error ? error.message() : "every name is taken");
        // Setting both flags keeps lateUpdate() from starting a capture or logging a completion. A
        // caller can read done() straight after waking to learn of the failure.
        done_ = reported_ = true;
        return;
    }
    const engine::Vec2 screen = engine::world().screenPixels();
    renderer_ = engine::Renderer::inMemory(int(screen.x), int(screen.y));
    engine::log::info("recording {} frames at {} a second into {}", framesToCapture_, frameRate_, folder_.string());
}

void TransparentBackgroundScreenshotRecorder::lateUpdate() {
    if (done_) {
        if (!reported_) engine::log::info("Complete! {} videoframes rendered. File names are 0 indexed)", videoFrame_);
        reported_ = true;
        return;
    }
    elapsed_ += engine::gameTime().delta();
    // One picture per 1 / frameRate seconds of game time.
    if (capturing_ || elapsed_ + engine::timeTolerance < nextCaptureAt_) return;
    // Set until the routine resumes, so that a second capture cannot start for the same due time.
    capturing_ = true;
    startRoutine(capture());
}

engine::Routine TransparentBackgroundScreenshotRecorder::capture() {
    co_await engine::endOfStep();
    capturing_ = false;
    // The limit is tested when a further picture falls due: with 24 frames, numbers 0 to 23 are
    // saved and the next due time ends the recording. A limit of 0 ends it without a picture.
    if (videoFrame_ >= framesToCapture_) {
        done_ = true;
        co_return;
    }
    captureFrame();
}

void TransparentBackgroundScreenshotRecorder::captureFrame() {
    engine::World& world = engine::world();
    engine::DrawList list;
    world.collectDrawing(list);
    const engine::FrameView view = engine::FrameView::of(world);
    // Both renders use the same list and view, so they differ only by the background, which is
    // what transparentFrame() relies on.
    const engine::Pixels black = renderer_->renderOnto(list, view, {0, 0, 0, 1});
    const engine::Pixels white = renderer_->renderOnto(list, view, {1, 1, 1, 1});
    const fs::path file = folder_ / fmt::format("{:04} shot.png", videoFrame_);
    if (!engine::savePng(transparentFrame(white, black), file)) {
        done_ = true;  // a folder that cannot be written stops the recording; savePng has said why
        return;
    }
    videoFrame_ += 1;
    // Worked out from the count instead of adding a step each time, so late frames cause no drift:
    // at 24 a second, picture 3 is due at 0.125 s however late picture 2 was.
    nextCaptureAt_ = double(videoFrame_) / double(frameRate_);
    engine::log::info("Rendered frame {}", videoFrame_);
}

}  // namespace devtools
