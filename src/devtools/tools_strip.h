#pragma once
/// The developer's way into the tools that no scene opens by itself: a strip of buttons that shows (or hides) the log
/// console, places or removes the frame-rate readings, records the next frames with a transparent background, shows
/// the debug message box with the log's last lines, and opens the gift-code panel with its console. It is placed only
/// with the developer tools shown, on the level screen and on the map.
///
/// Children: the buttons "Console", "Fps", "Record", "Messages", "GiftCode", and the text "Status", which says what
/// the last press did. Fields: `frameRateSpot`, the node (found from the strip's root) that the readings go below.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
}

namespace devtools {

class TransparentBackgroundScreenshotRecorder;

class ToolsStrip final : public engine::Component {
public:
    /// How many of the log's lines the message box shows.
    static constexpr int messageLines = 12;
    static constexpr const char* messageBoxTemplate = "Devtools/MessageBox";
    static constexpr const char* frameRateTemplate = "Debug/FrameRate";
    /// The root that the game's log console is kept on.
    static constexpr const char* consoleRoot = "DebugConsole";

    void configure(const engine::Fields& fields) override;
    void start() override;
    void update() override;

    void toggleConsole();
    void toggleFrameRate();
    void record();
    void toggleMessages();
    void openGiftCode();

private:
    void say(const std::string& line);
    engine::Node* frameRateSpot() const;

    std::string frameRateSpot_;
    engine::Ref<engine::Node> frameRate_;
    engine::Ref<TransparentBackgroundScreenshotRecorder> recorder_;
    bool recordingReported_ = true;
};

}  // namespace devtools
