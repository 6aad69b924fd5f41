/*
 * Turns presses on a strip of buttons into actions on separate developer tools, and reports many
 * of the outcomes in a status text and the log. Starting binds the buttons and makes sure that a
 * message box exists. The readings and the recorder are held through references that are checked
 * on use, since either may have gone in the meantime. Recording is the one action that outlasts
 * its press, so update() watches for its end.
 */
#include "devtools/tools_strip.h"

#include "devtools/debug_key.h"
#include "devtools/debug_manager.h"
#include "devtools/screenshot_recorder.h"
#include "engine/core/log.h"
#include "engine/debug/console.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace devtools {
namespace {

// Looked up on each use and not kept, so callers must handle null, which means either no such root
// or no console on it.
engine::Console* gameConsole() {
    engine::Node* root = engine::world().find(ToolsStrip::consoleRoot);
    return root ? root->get<engine::Console>() : nullptr;
}

}  // namespace

void ToolsStrip::configure(const engine::Fields& fields) {
    frameRateSpot_ = fields.text("frameRateSpot");
}

void ToolsStrip::start() {
    const auto bind = [this](const char* name, std::function<void()> handler) {
        engine::Node* found = node().child(name);
        if (auto* button = found ? found->get<engine::Button>() : nullptr)
            button->onClick(std::move(handler));
        else
            engine::log::error("the developer tools strip {} lacks the button \"{}\"", node().path(), name);
    };
    bind("Console", [this] { toggleConsole(); });
    bind("Fps", [this] { toggleFrameRate(); });
    bind("Record", [this] { record(); });
    bind("Messages", [this] { toggleMessages(); });
    bind("GiftCode", [this] { openGiftCode(); });
    // The message box starts hidden, and its own start hides it: it is made here, well before a press shows it.
    if (!DebugManager::action) {
        try {
            // A failure here is caught and logged, which leaves the rest of the strip working;
            // toggleMessages() then says that there is no box.
            engine::world().instantiate(messageBoxTemplate);
        } catch (const std::exception& error) {
            engine::log::error("the debug message box cannot be placed: {}", error.what());
        }
    }
}

void ToolsStrip::update() {
    TransparentBackgroundScreenshotRecorder* recorder = recorder_.get();
    // The flag starts true and record() clears it, so each successful start is reported once and
    // an idle strip says nothing.
    if (recordingReported_ || !recorder || !recorder->done()) return;
    recordingReported_ = true;
    say(fmt::format("Recorded {} frames into {}", recorder->videoFrame(), recorder->folder().string()));
}

// The line goes to the log in any case; the status text is optional and is skipped when the child
// or its text is missing.
void ToolsStrip::say(const std::string& line) {
    engine::log::info("developer tools: {}", line);
    engine::Node* status = node().child("Status");
    if (auto* text = status ? status->get<engine::Text>() : nullptr) text->setText(line);
}

void ToolsStrip::toggleConsole() {
    engine::Console* console = gameConsole();
    if (!console) {
        say("There is no log console");
        engine::log::error("the developer tools find no log console on \"{}\"", consoleRoot);
        return;
    }
    console->setVisible(!console->visible());
}

engine::Node* ToolsStrip::frameRateSpot() const {
    // With no path set, the readings go below the strip itself. Otherwise the search begins at the
    // root of the strip's tree, not at its children.
    if (frameRateSpot_.empty()) return &node();
    engine::Node* spot = node().root().find(frameRateSpot_);
    if (!spot) engine::log::error("the developer tools strip finds no \"{}\" for the readings", frameRateSpot_);
    return spot;
}

void ToolsStrip::toggleFrameRate() {
    // The reference itself tells whether the readings are shown. If something else destroyed them,
    // get() gives null and this press places them anew.
    if (engine::Node* shown = frameRate_.get()) {
        shown->destroy();
        frameRate_ = nullptr;
        return;
    }
    engine::Node* spot = frameRateSpot();
    if (!spot) return;
    try {
        frameRate_ = &engine::world().instantiate(frameRateTemplate, spot);
    } catch (const std::exception& error) {
        engine::log::error("the frame-rate readings cannot be placed: {}", error.what());
    }
}

void ToolsStrip::record() {
    // One recording at a time: a press during a running one only names its folder.
    if (TransparentBackgroundScreenshotRecorder* busy = recorder_.get(); busy && !busy->done()) {
        say(fmt::format("Still recording into {}", busy->folder().string()));
        return;
    }
    // A root of its own, so that it draws the whole screen; it goes with the scene.
    engine::Node& holder = engine::world().createRoot("Recorder");
    auto& recorder = holder.add<TransparentBackgroundScreenshotRecorder>();
    recorder_ = &recorder;
    // Already meaningful here, because the recorder chooses its folder while waking and sets
    // done() if that fails. Returning before the flag below is cleared keeps update() from
    // replacing this message with a count of 0 frames.
    if (recorder.done()) {
        say("The recorder has no folder to write into (see the log)");
        return;
    }
    recordingReported_ = false;
    say(fmt::format("Recording into {}", recorder.folder().string()));
}

void ToolsStrip::toggleMessages() {
    DebugManager* box = DebugManager::action.get();
    if (!box) {
        say("There is no message box");
        return;
    }
    if (box->shown()) {
        box->CloseDebug();
        return;
    }
    // Emptied before filling, so that each opening shows the latest lines and not those of the
    // opening before as well.
    box->ClearMsg();
    if (engine::Console* console = gameConsole()) {
        const std::vector<engine::Console::Entry> entries = console->entries();
        // With 30 entries this starts at index 18 and shows the last 12. With 12 or fewer it
        // starts at the beginning, as stepping back 12 from the end could leave the vector.
        const auto from = entries.size() > std::size_t(messageLines) ? entries.end() - messageLines : entries.begin();
        std::for_each(from, entries.end(),
                      [box](const engine::Console::Entry& entry) { box->ShowMsg(entry.message, false); });
    }
    // Tested after the copying, so one check covers both a missing console and one without
    // entries.
    if (DebugManager::str_old.empty()) box->ShowMsg("(the log is empty)", false);
    box->showLog();
}

void ToolsStrip::openGiftCode() {
    if (auto* key = node().get<DebugKey>())
        key->OpenCdKey();
    else
        engine::log::error("the developer tools strip {} carries no DebugKey", node().path());
}

}  // namespace devtools
