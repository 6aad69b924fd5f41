#pragma once
/// Records the game as a numbered series of PNG pictures with a transparent background: each frame is drawn twice,
/// over white and over black, and the two are combined. The files go to "Screenshots" (or "Screenshots1",
/// "Screenshots2", … when that exists) below the save folder, named "0000 shot.png" onwards, one per
/// 1 / `frameRate` seconds of game time until `framesToCapture` are written.
///
/// Fields: `folderBaseName` ("Screenshots"), `frameRate` (24), `framesToCapture` (24).
#include "engine/scene/component.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Renderer;
}

namespace devtools {

class TransparentBackgroundScreenshotRecorder final : public engine::Component {
public:
    /// Where the folders are made: the save folder; the working directory when it is empty.
    static inline std::filesystem::path baseFolder;

    TransparentBackgroundScreenshotRecorder();
    ~TransparentBackgroundScreenshotRecorder() override;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void lateUpdate() override;

    const std::filesystem::path& folder() const { return folder_; }
    int videoFrame() const { return videoFrame_; }
    bool done() const { return done_; }

    /// The first of "base", "base1", "base2", … below `parent` that does not exist.
    static std::filesystem::path freeFolder(const std::filesystem::path& parent, const std::string& base);

private:
    engine::Routine capture();
    void captureFrame();

    std::string folderBaseName_ = "Screenshots";
    int frameRate_ = 24;
    int framesToCapture_ = 24;
    std::filesystem::path folder_;
    int videoFrame_ = 0;
    bool done_ = false;
    bool reported_ = false;
    bool capturing_ = false;
    double nextCaptureAt_ = 0;
    double elapsed_ = 0;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace devtools
