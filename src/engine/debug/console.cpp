/*
 * Collects log lines and shows them in a window. While the component is enabled, a log listener
 * appends to the Logbook from whichever thread logs, so the book has its own mutex; the window's
 * state has no lock. update flips visibility on the key or a shake, gui draws the window and
 * handles its toolbar, and showShield matches the shield node to visibility and scene.
 */
#include "engine/debug/console.h"

#include "engine/core/log.h"
#include "engine/debug/gui.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/world.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr const char* clearLabel = "Clear";
constexpr const char* clearHint = "Clear the contents of the console.";
constexpr const char* collapseLabel = "Collapse";
constexpr const char* collapseHint = "Hide repeated messages.";
// The window covers the screen, and whatever opened it with it: without a key or a shake, this is the way out.
constexpr const char* closeLabel = "Close";
constexpr const char* closeHint = "Hide the console.";
// Room for the toolbar's one row below the list.
constexpr float toolbarHeight = 44;

}  // namespace

struct Console::Logbook {
    mutable std::mutex mutex;
    std::deque<Entry> entries;
    bool restricted = false;
    int maxLogs = 1000;

    // Takes the mutex itself, so a caller must not already hold it. Trimming happens only here: a
    // lowered limit shows at the next entry, when the loop may drop many at once. A negative limit
    // counts as 0, which leaves the book empty after each add.
    void add(Entry entry) {
        std::lock_guard lock(mutex);
        entries.push_back(std::move(entry));
        if (restricted)
            while (int(entries.size()) > std::max(0, maxLogs)) entries.pop_front();
    }
};

Color Console::colourOf(Kind kind) {
    switch (kind) {
        case Kind::error:
        case Kind::exception: return {1, 0, 0, 1};
        case Kind::warning: return {1, 0.92f, 0.016f, 1};
        case Kind::assertion:
        case Kind::log: break;
    }
    return Color::white();
}

Console::Console() : logbook_(std::make_shared<Logbook>()) {}

// Covers destruction while still listening; after onDisable the id is 0 and nothing is left to
// remove.
Console::~Console() {
    if (listener_) log::removeListener(listener_);
}

void Console::configure(const Fields& fields) {
    fields.allowOnly({"toggleKey", "shakeToOpen", "shakeAcceleration", "restrictLogCount", "maxLogs", "collapse",
                      "visible", "scenes", "shield"});
    toggleKey_ = fields.text("toggleKey", "a");
    shakeToOpen_ = fields.flag("shakeToOpen", true);
    shakeAcceleration_ = fields.number("shakeAcceleration", 20);
    restrictLogCount(fields.flag("restrictLogCount", false), fields.integer("maxLogs", 1000));
    collapse_ = fields.flag("collapse", false);
    visible_ = fields.flag("visible", false);
    if (fields.has("scenes")) scenes_ = fields.texts("scenes");
    shield_.read(fields, "shield");
}

void Console::awake() {
    // The node has to be resolved first, since showShield acts on what shield_ then yields.
    shield_.resolve(node());
    showShield();
}

void Console::onEnable() {
    GuiComponent::onEnable();
    // The listener captures the logbook and not the console, because the log calls a copy of it
    // that may still be running on another thread after removal. The id check stops a second
    // enable from registering again and recording each line twice.
    if (!listener_)
        listener_ = log::addListener([book = logbook_](log::Kind kind, std::string_view line) {
            // The log knows only info and error, so the other kinds enter through handleLog.
            book->add({std::string(line), {}, kind == log::Kind::error ? Kind::error : Kind::log});
        });
}

void Console::onDisable() {
    GuiComponent::onDisable();
    // Zeroing the id lets the next onEnable register afresh.
    if (listener_) log::removeListener(std::exchange(listener_, 0));
}

void Console::restrictLogCount(bool restrict, int maxLogs) {
    std::lock_guard lock(logbook_->mutex);
    logbook_->restricted = restrict;
    logbook_->maxLogs = maxLogs;
}

void Console::handleLog(std::string message, std::string stackTrace, Kind kind) {
    logbook_->add({std::move(message), std::move(stackTrace), kind});
}

std::vector<Console::Entry> Console::entries() const {
    std::lock_guard lock(logbook_->mutex);
    // Returns a copy, so the caller can walk it without the lock while other threads go on
    // logging.
    return {logbook_->entries.begin(), logbook_->entries.end()};
}

std::vector<Console::Entry> Console::shownEntries() const {
    std::vector<Entry> all = entries();
    if (!collapse_) return all;
    std::vector<Entry> shown;
    // Compares each message with its neighbour in the full list, ignoring kind and stack trace: a,
    // a, b, a lists as a, b, a.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i == 0 || all[i].message != all[i - 1].message) shown.push_back(all[i]);
    return shown;
}

void Console::clear() {
    std::lock_guard lock(logbook_->mutex);
    logbook_->entries.clear();
}

void Console::setVisible(bool visible) {
    visible_ = visible;
    showShield();
}

// An empty scene list means every scene.
bool Console::inItsScene() const {
    return scenes_.empty() || std::ranges::find(scenes_, world().sceneName()) != scenes_.end();
}

void Console::showShield() {
    if (Node* shield = shield_.get()) shield->setActive(visible_ && inItsScene());
}

void Console::update() {
    // While a text field takes typing, its letters are words, not the console's key.
    const Input& input = world().input();
    bool flip = !input.textWanted() && input.keyPressed(toggleKey_);
    // A key press and a shake in the same update cancel out.
    if (shakeToOpen_ && squaredAcceleration() > shakeAcceleration_) flip = !flip;
    if (flip) visible_ = !visible_;
    // Runs on each update, not only after a flip, because the scene can change while visibility
    // does not.
    showShield();
}

void Console::gui(Gui& gui) {
    if (!visible_ || !inItsScene()) return;
    if (!placed_) {
        // The window fills the screen within the margin until it is dragged.
        const Vec2 screen = world().screenPixels();
        // Set once, on the first draw that shows the window: an 800 by 600 screen gives (20, 20)
        // to (780, 580). A later change of screen size does not move it.
        windowRect_ = {{margin, margin}, {screen.x - margin, screen.y - margin}};
        placed_ = true;
    }
    if (gui.beginWindow(windowTitle, windowRect_)) {
        gui.beginScroll("entries", toolbarHeight);
        // The loop walks a copy, so a line logged while drawing cannot invalidate it.
        for (const Entry& entry : shownEntries()) gui.text(entry.message, colourOf(entry.kind));
        gui.endScroll();
        if (gui.button(clearLabel, {0, 0}, clearHint)) clear();
        gui.sameLine();
        gui.toggle(collapseLabel, collapse_, collapseHint);
        gui.sameLine();
        // Goes through setVisible so that the shield is switched off at once, without waiting for
        // the next update.
        if (gui.button(closeLabel, {0, 0}, closeHint)) setVisible(false);
    }
    // Stays outside the if, so that it pairs with beginWindow whatever that returned.
    gui.endWindow();
}

}  // namespace engine
