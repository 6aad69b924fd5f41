#pragma once
/// The log console: every line that the app logs while it is enabled, in a window over the screen that a key (or a
/// shake of the device) opens and closes. The window scrolls the lines in their kind's colour, and its toolbar
/// clears them, hides a line that repeats the one before, or closes the window. Its title bar drags it.
///
/// The desktop has no accelerometer: the shake reads an acceleration of zero there, so only the key opens it.
///
/// Fields: `toggleKey` ("a"), `shakeToOpen` (true), `shakeAcceleration` (20), `restrictLogCount` (false),
/// `maxLogs` (1000), `collapse` (false), `visible` (false), `scenes` (the scenes it shows in; all when empty) and
/// `shield` (a node below it that is active while the window shows, to keep presses off the game beneath).
#include "engine/debug/gui_component.h"
#include "engine/ui/linked_node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Console final : public GuiComponent {
public:
    enum class Kind { error, assertion, warning, log, exception };
    struct Entry {
        std::string message;
        std::string stackTrace;
        Kind kind = Kind::log;
    };

    static constexpr const char* windowTitle = "Console";
    static constexpr float margin = 20;
    static Color colourOf(Kind kind);

    Console();
    ~Console() override;

    void configure(const Fields& fields) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void gui(Gui& gui) override;

    /// Appends an entry, dropping the oldest beyond `maxLogs` when the count is restricted. Safe from any thread.
    void handleLog(std::string message, std::string stackTrace, Kind kind);
    std::vector<Entry> entries() const;
    /// The entries that the window lists: with collapse on, one that repeats the message before it is left out.
    std::vector<Entry> shownEntries() const;
    void clear();

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool collapse() const { return collapse_; }
    void setCollapse(bool collapse) { collapse_ = collapse; }
    void restrictLogCount(bool restrict, int maxLogs);
    const std::string& toggleKey() const { return toggleKey_; }
    Rect windowRect() const { return windowRect_; }

private:
    struct Logbook;
    /// Whether the current scene is one it shows in.
    bool inItsScene() const;
    void showShield();
    /// The device's acceleration, squared; zero where there is no accelerometer.
    static float squaredAcceleration() { return 0; }

    std::shared_ptr<Logbook> logbook_;  // shared with the log's listener, which may outlive a call on another thread
    int listener_ = 0;
    std::string toggleKey_ = "a";
    bool shakeToOpen_ = true;
    float shakeAcceleration_ = 20;
    bool visible_ = false;
    bool collapse_ = false;
    std::vector<std::string> scenes_;
    LinkedNode shield_;
    Rect windowRect_;
    bool placed_ = false;
};

}  // namespace engine
