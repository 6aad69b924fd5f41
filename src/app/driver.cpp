/*
 * Carries out text commands on the game and answers each with one line of JSON. Driver::run splits
 * the line, chooses a branch by its first word, checks the arguments and fills the answer; an
 * exception in a branch becomes an error answer, except a failed start, which goes on to the
 * caller. Commands that need the running game call ensureStarted first, while get, set and clock
 * work on the app as constructed. Input is put in the world's queue, and the steps run afterwards
 * let the game act on it.
 */
#include "app/driver.h"

#include "app/board_inspection.h"
#include "app/game_app.h"
#include "app/inspection.h"
#include "app/map_inspection.h"
#include "app/store_card.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/native_messages.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

/// A command that cannot be carried out; its message is the answer's error.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text must be a number: "1.5" passes, while "12x" is refused because reading stops
// before its end.
double number(const std::string& text, const char* what) {
    double value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size())
        throw Refused(std::string("not a number for ") + what + ": " + text);
    return value;
}

// Splits at any run of white space, so a blank line gives no words and is refused by Driver::run.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> found;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

/// What follows the command word, as typed: `type` and `set` take texts with spaces.
std::string rest(std::string_view line, std::size_t skipWords) {
    // Each round passes the spaces before a word and then the word itself. For "set name 12" with
    // two words to skip, it stops after "name" and leaves "12"; a line that ends sooner gives an
    // empty text.
    std::size_t at = 0;
    for (std::size_t i = 0; i < skipWords; ++i) {
        at = line.find_first_not_of(' ', at);
        at = line.find(' ', at);
        if (at == std::string_view::npos) return {};
    }
    // Drops the spaces before the text but keeps those within and after it. The test for npos
    // matters because substr throws when its start lies past the end.
    return std::string(line.substr(
        line.find_first_not_of(' ', at) == std::string_view::npos ? line.size() : line.find_first_not_of(' ', at)));
}

Json toJson(const platform::PreferenceValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// Whole numbers are tested first because is_number is true for them as well: 5 is kept as an
// integer and 5.0 as a double. True and false become 1 and 0; null, arrays and objects are
// refused.
platform::PreferenceValue fromJson(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::int64_t(value.get<bool>());
    throw Refused("a saved key holds a whole number, a number or a text");
}

// The count leaves out the command word, hence the one added.
void expectWords(const std::vector<std::string>& args, std::size_t count, const char* usage) {
    if (args.size() != count + 1) throw Refused(std::string("usage: ") + usage);
}

}  // namespace

Driver::Driver(Options options) : app_(std::make_unique<GameApp>(std::move(options), GameApp::Mode::tool)) {}

// Defined here because the header only declares GameApp, and unique_ptr needs the complete type to
// delete it.
Driver::~Driver() = default;

// The flag is set before the call, so a start that throws is not tried a second time.
void Driver::ensureStarted() {
    if (started_) return;
    started_ = true;
    app_->start();
}

void Driver::step() {
    ensureStarted();
    app_->step();
}

// Rounds to the nearest whole step and runs at least one, so "wait 0" still moves the game on.
void Driver::runFor(double seconds) {
    ensureStarted();
    const auto steps = std::max<long>(1, std::lround(seconds / engine::stepSeconds));
    for (long i = 0; i < steps; ++i) app_->step();
}

void Driver::tapAt(float pixelX, float pixelY) {
    auto& input = app_->world().input();
    input.queue({.kind = engine::InputEvent::Kind::press, .pixel = {pixelX, pixelY}});
    input.queue({.kind = engine::InputEvent::Kind::release, .pixel = {pixelX, pixelY}});
    step();
    step();
}

// A swipe as a finger makes it: a press on the cell, a move of most of a cell over a few steps, a release.
void Driver::swipe(int row, int col, const std::string& direction) {
    // Pixel y grows downwards, so up is negative. A word that matches none leaves the vector at
    // zero and is refused before any input is queued.
    engine::Vec2 step{0, 0};
    if (direction == "up") step = {0, -1};
    if (direction == "down") step = {0, 1};
    if (direction == "left") step = {-1, 0};
    if (direction == "right") step = {1, 0};
    if (step == engine::Vec2{0, 0}) throw Refused("a swipe goes up, down, left or right, not " + direction);
    const engine::Vec2 from = cellPixel(row, col);
    // Scales the design length to the real width: on a screen 1440 pixels wide, 60 * 1440 / 720
    // gives 120 pixels.
    const float reach = swipePixels * app_->world().screenPixels().x / designWidth;
    auto& input = app_->world().input();
    using Kind = engine::InputEvent::Kind;
    input.queue({.kind = Kind::press, .pixel = from});
    // The local vector named step hides the method, hence the explicit this.
    this->step();
    for (int i = 1; i <= swipeSteps; ++i) {
        // With a reach of 120 the four moves land 30, 60, 90 and 120 pixels from the press, one
        // move a step, and the release follows at the last of these points.
        input.queue({.kind = Kind::move, .pixel = from + step * (reach * float(i) / float(swipeSteps))});
        this->step();
    }
    input.queue({.kind = Kind::release, .pixel = from + step * reach});
    this->step();
}

std::string Driver::run(std::string_view line) {
    const auto args = words(line);
    Json answer = {{"ok", true}};
    try {
        if (args.empty()) throw Refused("an empty command");
        const std::string& verb = args[0];
        if (verb == "wait") {
            expectWords(args, 1, "wait SECONDS");
            runFor(number(args[1], "wait"));
        } else if (verb == "settle") {
            expectWords(args, 0, "settle");
            ensureStarted();
            double waited = 0;
            // One step runs before the first check, so that what the previous command set going
            // can show itself. It is not counted in the time answered.
            step();
            // A showing ad or store card waits for the player, whatever is still moving beneath it.
            const auto waitsForPlayer = [this] {
                if (app_->adCardShows()) return true;
                // With a store card up, the board and the map are not asked, but the world itself
                // must still be settled.
                return settled(app_->world()) &&
                       (StoreCard::showing() || (boardUnsettled().empty() && mapUnsettled().empty()));
            };
            while (!waitsForPlayer()) {
                // Measured in game time, not real time. The 120 in the message is written out, so
                // it has to change together with settleLimit.
                if (waited >= settleLimit) {
                    // Stays empty when only the world itself is unsettled, and the message then
                    // gives no reason.
                    const std::string board = boardUnsettled() + mapUnsettled();
                    throw Refused("the game did not settle within 120 s" + (board.empty() ? "" : ": " + board));
                }
                step();
                waited += engine::stepSeconds;
            }
            answer["waited"] = std::round(waited * 1000) / 1000;
        } else if (verb == "tap") {
            expectWords(args, 1, "tap NAME");
            ensureStarted();
            const auto target = tapTarget(app_->world(), args[1]);
            tapAt(target.x, target.y);
        } else if (verb == "press" || verb == "drag") {
            expectWords(args, 2, "press X Y");
            ensureStarted();
            using Kind = engine::InputEvent::Kind;
            // The pointer stays down after a press, so other commands can run between it and the
            // release.
            app_->world().input().queue({.kind = verb == "press" ? Kind::press : Kind::move,
                                         .pixel = {float(number(args[1], "x")), float(number(args[2], "y"))}});
            step();
        } else if (verb == "release") {
            expectWords(args, 0, "release");
            ensureStarted();
            auto& input = app_->world().input();
            // Lets go where the pointer last was, which is why release takes no coordinates.
            input.queue({.kind = engine::InputEvent::Kind::release, .pixel = input.pointerPixel()});
            step();
        } else if (verb == "wheel") {
            expectWords(args, 3, "wheel X Y LINES");
            ensureStarted();
            app_->world().input().queue({.kind = engine::InputEvent::Kind::wheel,
                                         .pixel = {float(number(args[1], "x")), float(number(args[2], "y"))},
                                         .wheel = float(number(args[3], "lines"))});
            step();
        } else if (verb == "key") {
            expectWords(args, 1, "key NAME");
            ensureStarted();
            app_->world().input().queue({.kind = engine::InputEvent::Kind::key, .value = args[1]});
            step();
        } else if (verb == "type") {
            ensureStarted();
            // Takes the text from the line itself rather than from the words, which would lose
            // repeated spaces.
            app_->world().input().queue({.kind = engine::InputEvent::Kind::text, .value = rest(line, 1)});
            step();
        } else if (verb == "swipe") {
            expectWords(args, 3, "swipe ROW COL up|down|left|right");
            ensureStarted();
            swipe(int(number(args[1], "row")), int(number(args[2], "col")), args[3]);
        } else if (verb == "board") {
            expectWords(args, 0, "board");
            ensureStarted();
            // Adds the board's fields beside "ok" in the same object.
            answer.update(Json::parse(describeBoard()));
        } else if (verb == "state") {
            expectWords(args, 0, "state");
            ensureStarted();
            answer.update(Json::parse(describeState(app_->world())));
        } else if (verb == "widgets") {
            expectWords(args, 0, "widgets");
            ensureStarted();
            answer["widgets"] = Json::parse(describeWidgets(app_->world()));
        } else if (verb == "get") {
            expectWords(args, 1, "get KEY");
            const auto value = app_->preferences().find(args[1]);
            // A key that is not saved answers null and is no error.
            answer["value"] = value ? toJson(*value) : Json();
        } else if (verb == "set") {
            // Only a lower limit, because the JSON may contain spaces: set name "two words" splits
            // into four words.
            if (args.size() < 3) throw Refused("usage: set KEY JSON");
            Json value;
            try {
                value = Json::parse(rest(line, 2));
            } catch (const Json::exception&) {
                throw Refused("not JSON: " + rest(line, 2));
            }
            app_->preferences().set(args[1], fromJson(value));
            // Saved at once because no step runs here, and GameApp otherwise commits only at the
            // end of a step or when it is destroyed.
            if (!app_->preferences().commit()) throw Refused("the save could not be written");
        } else if (verb == "clock") {
            expectWords(args, 1, "clock SECONDS");
            app_->clock().move(std::int64_t(number(args[1], "clock")));
            answer["now"] = app_->clock().stamp();
        } else if (verb == "background" || verb == "foreground") {
            expectWords(args, 0, "background");
            ensureStarted();
            app_->world().setApplicationPaused(verb == "background");
            // GameApp::step brings the sound in line with the pause, so the change reaches it
            // within this command.
            step();
        } else if (verb == "open") {
            expectWords(args, 1, "open TYPE");
            ensureStarted();
            openByType(args[1]);
            step();
        } else if (verb == "message") {
            if (args.size() < 2) throw Refused("usage: message METHOD TEXT");
            ensureStarted();
            if (!foundation::native::send(args[1], rest(line, 2))) throw Refused("nothing receives " + args[1]);
            step();
        } else if (verb == "shot") {
            expectWords(args, 1, "shot FILE.png");
            ensureStarted();
            // No step runs for the picture, so it shows the game as the last step left it.
            shoot(app_->world(), args[1]);
            answer["file"] = args[1];
        } else {
            throw Refused("unknown command " + verb);
        }
    } catch (const StartError&) {
        // Stands ahead of the general handler, so that a failed start is not answered like a
        // refused command.
        throw;  // the game could not start: the tool stops with it
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields already filled in by the command do not appear
        // beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    if (!answer["ok"].get<bool>()) failed_ = true;
    // A recorded error marks the run as failed even when the command itself answered ok, and
    // nothing here clears the mark again.
    if (!engine::log::errors().empty()) failed_ = true;
    return answer.dump();
}

}  // namespace app
