/*
 * Plays one life of the game through an `app::Driver`, sending text commands and reading JSON
 * answers, and gathers what happens in a `LifeReport`. `playLife` builds the game and hands it to
 * a `RandomPlayer`, whose loop alternates one random input with one round of checks. The checks
 * compare the scene and the screen's signature with those kept from the round before, so both must
 * be recorded before the loop starts. `toJson` and `fromJson` carry the report across a text
 * channel and have to agree on key names and array order.
 */
#include "life.h"

#include "app/board_inspection.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "app/store_card.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/native_messages.h"
#include "memory.h"
#include "messages.h"
#include "platform/app_services.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <random>

namespace soak {
namespace {

using Json = nlohmann::json;

/// Faults of one kind past this many are counted but not described again.
constexpr std::size_t faultsKept = 20;
constexpr std::size_t refusalSamplesKept = 5;
constexpr std::size_t detailLength = 3000;
/// Memory is sampled at every such scene change.
constexpr int memoryEvery = 20;

// The length is in bytes, so the cut may fall inside a multi-byte UTF-8 character; `toJson` copes
// with that by replacing broken sequences. A text of 3200 bytes comes back as 3003: the first 3000
// and three dots.
std::string shortened(std::string text) {
    if (text.size() > detailLength) text = text.substr(0, detailLength) + "...";
    return text;
}

// Keeps references to the plan and the driver, so both must outlive it. All of its choices draw on
// the one generator seeded from the plan, so adding or removing a draw changes the rest of a life
// played from the same seed.
class RandomPlayer {
public:
    RandomPlayer(const LifePlan& plan, app::Driver& driver) : plan_(plan), driver_(driver), random_(plan.seed) {}

    LifeReport play() {
        // The time away is added before the first `settle`, so the game comes to rest with the
        // later clock already set.
        if (plan_.awaySeconds) ask("clock " + std::to_string(plan_.awaySeconds), "start");
        ask("settle", "start");
        engine::log::setPrinted(false);    // the faults carry what matters; the rest of the log is noise here
        messages_.emplace(productKeys());  // the tables are read once the game has started
        // Taken from the settled start screen, so that the start itself does not count as a scene
        // change or a new screen.
        signature_ = screenSignature();
        lastScene_ = scene();
        while (!finished()) {
            act();
            afterInput();
            // Asked only after `afterInput`, so the errors and counts of the input that led to the
            // quit are still recorded. With `ignoreQuit` the flag is set all the same and the loop
            // goes on.
            if (driver_.app().services().quitRequested()) {
                report_.quitByGame = true;
                if (!plan_.ignoreQuit) break;
            }
        }
        report_.gameSeconds = gameSeconds();
        std::string now = driver_.app().clock().stamp();
        // Index 10 is the character between date and time: "2027-01-10 09:00:00" becomes
        // "2027-01-10T09:00:00", the form in which a plan's `startTime` is given.
        if (now.size() > 10) now[10] = 'T';
        report_.endTime = now;
        return report_;
    }

private:
    static std::vector<std::string> productKeys() {
        std::vector<std::string> keys;
        for (const auto& row : foundation::DataManager::Instance().dDataPayGold) keys.push_back(row.key());
        return keys;
    }

    double gameSeconds() { return driver_.app().world().time().unscaledTime(); }
    std::string scene() { return driver_.app().world().sceneName(); }

    // With 200 scene changes wanted, `seconds` 600 and `longestSeconds` 3600, a life with 150
    // changes goes on at 700 seconds and ends at 3600; one with 200 changes ends at 600. When no
    // scene changes are wanted the first test cannot hold, and `seconds` alone decides.
    bool finished() {
        const double played = gameSeconds();
        if (report_.sceneChanges < plan_.sceneChanges && played < plan_.longestSeconds) return false;
        return played >= plan_.seconds;
    }

    // Both bounds of the distribution are inclusive, so the result lies in 0 to `below` - 1.
    // `below` must be at least 1, since an empty range is undefined for the distribution.
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    /// Runs a driver command; false when the driver refused it. A refused `settle` is a fault: the game kept on
    /// moving for two minutes without waiting for the player.
    bool ask(const std::string& command, const std::string& kind) {
        last_ = command;
        const Json answer = Json::parse(driver_.run(command));
        if (answer.value("ok", false)) return true;
        const std::string error = answer.value("error", "");
        // The command is tested before the kind, so a `settle` refused during a probe is a fault
        // too, while the other refusals of a probe are left out of `refusedInputs`.
        if (command == "settle")
            fault("unsettled", error);
        else if (kind != "probe")
            ++report_.refusedInputs;
        return false;
    }

    Json widgets() {
        const Json answer = Json::parse(driver_.run("widgets"));
        return answer.value("widgets", Json::array());
    }

    // Only compared for equality, to tell whether the screen has changed. With no panels open and
    // an ad card up in the level it reads "GameScene [] ad card".
    std::string screenSignature() {
        const Json state = Json::parse(driver_.run("state"));
        // A card of the ads network or the store covers the screen without being a panel.
        const char* card = driver_.app().adCardShows() ? " ad card" : app::StoreCard::showing() ? " store card" : "";
        return state.value("scene", "") + " " + state.value("panels", Json::array()).dump() + card;
    }

    std::string topPanel() {
        const Json panels = Json::parse(driver_.run("state")).value("panels", Json::array());
        return panels.empty() ? "" : panels.back().get<std::string>();
    }

    // The rectangle is read as x, y, width, height: [100, 40, 60, 20] is pressed at (130, 50). The
    // middle may be covered by another widget, in which case the driver's refusal is counted by
    // `ask`.
    void tapMiddle(const Json& widget, const std::string& kind) {
        const auto& rect = widget["rect"];
        const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
        const int y = rect[1].get<int>() + rect[3].get<int>() / 2;
        ask("press " + std::to_string(x) + " " + std::to_string(y), kind);
        ask("release", kind);
        last_ = "tap " + widget.value("path", "") + " at " + std::to_string(x) + " " + std::to_string(y);
    }

    // Called once for each action of `act`, not for each command: a press with its release, or a
    // whole trip to the background, is one input.
    void count(const std::string& kind) {
        ++report_.inputs;
        ++report_.inputsByKind[kind];
    }

    // One roll of 100 picks the action. In a level, 0 to 29 is a hinted swipe, 30 to 39 a random
    // one and 40 to 67 a widget tap; elsewhere the two swipe branches are passed over and 0 to 67
    // all go to widget taps. From 68 up the shares are the same in every scene. The branches are
    // tested in order, so moving one limit also changes the share of the next branch.
    void act() {
        const engine::Vec2 screen = driver_.app().world().screenPixels();
        const bool inLevel = scene() == "GameScene";
        const int r = roll(100);
        // Cleared for each input and set again only by `nativeMessage`, so that the errors of a
        // later, ordinary input are not taken for refusals.
        lastWasMalformed_ = false;
        if (inLevel && r < 30) {
            count("hinted swipe");
            const auto swipe = app::hintedSwipe();
            // Without a hint a fixed swipe is sent instead, so the input still takes place.
            ask(swipe ? *swipe : "swipe 3 3 up", "swipe");
        } else if (inLevel && r < 40) {
            count("random swipe");
            static const char* const ways[] = {"up", "down", "left", "right"};
            ask("swipe " + std::to_string(roll(10)) + " " + std::to_string(roll(10)) + " " + ways[roll(4)], "swipe");
        } else if (r < 68) {
            count("widget tap");
            const Json shown = widgets();
            // `roll` needs at least one widget to choose from. The input has been counted by now,
            // but ends here without the closing `settle` or `wait`.
            if (shown.empty()) return;
            tapMiddle(shown[std::size_t(roll(int(shown.size())))], "widget tap");
        } else if (r < 78) {
            count("tap anywhere");
            // The rolls stop one short of the screen's width and height, so the point always lies
            // on a pixel of the screen.
            ask("press " + std::to_string(roll(int(screen.x))) + " " + std::to_string(roll(int(screen.y))), "tap");
            ask("release", "tap");
        } else if (r < 81) {
            count("drag");
            ask("press " + std::to_string(roll(int(screen.x))) + " " + std::to_string(roll(int(screen.y))), "drag");
            for (int i = 0; i < 1 + roll(8); ++i)
                ask("drag " + std::to_string(roll(int(screen.x))) + " " + std::to_string(roll(int(screen.y))), "drag");
            ask("release", "drag");
        } else if (r < 83) {
            count("wheel");
            // The last number runs from -5 to 5, so the wheel turns both ways and now and then by
            // 0.
            ask("wheel " + std::to_string(roll(int(screen.x))) + " " + std::to_string(roll(int(screen.y))) + " " +
                    std::to_string(roll(11) - 5),
                "wheel");
        } else if (r < 88) {
            count("escape");
            ask("key Escape", "escape");
        } else if (r < 90) {
            count("background");
            ask("background", "background");
            ask("wait " + std::to_string(between(0.1, 5)), "background");
            if (roll(2)) ask("clock " + std::to_string(roll(7200)), "background");  // the phone slept a while
            ask("foreground", "background");
        } else if (r < 93) {
            count("clock jump");
            clockJump();
        } else if (r < 97) {
            count("native message");
            nativeMessage();
        } else {
            count("idle");
            ask("wait " + std::to_string(between(10, 240)), "idle");
        }
        // Mostly the player waits for the game to rest; sometimes acts again while it moves.
        if (roll(10) < 6)
            ask("settle", "settle");
        else
            ask("wait " + std::to_string(between(0.05, 1.5)), "wait");
    }

    // Forward and back, by minutes, hours and days, so that lives, sign-in, the wheel, challenges and offers roll.
    void clockJump() {
        // The first roll picks the span and the later ones its length. For 50 the jump is in days:
        // if the next rolls give 2 and 3600, it is 86400 * 3 + 3600 = 262800 seconds, three days
        // and an hour on. Every branch adds at least 1 to its roll or starts at 7 days, so a jump
        // is never 0.
        const int r = roll(100);
        long seconds = 0;
        if (r < 35)
            seconds = 60L * (1 + roll(600));  // up to ten hours on
        else if (r < 60)
            seconds = 86400L * (1 + roll(3)) + roll(86400);  // days on
        else if (r < 80)
            seconds = -60L * (1 + roll(600));  // hours back
        else if (r < 90)
            seconds = -86400L * (1 + roll(2));  // days back
        else
            seconds = 86400L * (7 + roll(30));  // weeks on
        ask("clock " + std::to_string(seconds), "clock jump");
    }

    // Goes past `ask`, since the message is not a driver command, and so counts a refusal itself.
    // `messages_` is filled in `play` before the loop and must be there by now.
    void nativeMessage() {
        const NativeMessage message = messages_->make(random_);
        last_ = "message " + message.method + " " + shortened(message.text);
        lastWasMalformed_ = !message.wellFormed;
        // The same entry the desktop's native side calls; an unknown method is refused with a log line.
        if (!foundation::native::send(message.method, message.text)) ++report_.refusedInputs;
        driver_.app().step();
    }

    // The limit holds for each kind separately, so an error that repeats at every input cannot
    // crowd out a fault of another kind. The 20th of a kind is still kept, the 21st is not.
    void fault(const std::string& kind, const std::string& detail) {
        long& seen = faultsOfKind_[kind];
        if (++seen > long(faultsKept)) return;
        report_.faults.push_back({kind, shortened(detail), shortened(last_), scene()});
    }

    // Runs after each `act`. The errors are handled first, while `lastWasMalformed_` still speaks
    // of the input that caused them.
    void afterInput() {
        for (const std::string& error : engine::log::takeErrors()) {
            if (lastWasMalformed_) {
                ++report_.refusedMessages;
                if (report_.refusalSamples.size() < refusalSamplesKept)
                    report_.refusalSamples.push_back(shortened(last_ + " -> " + error));
            } else {
                fault("error", error);
            }
        }
        checkCounts();
        const std::string now = scene();
        // Scenes are compared only between inputs: several changes within one input count as one,
        // and a scene left and entered again within one input is not seen.
        if (now != lastScene_) {
            lastScene_ = now;
            ++report_.sceneChanges;
            ++report_.scenesSeen[now];
            if (report_.sceneChanges % memoryEvery == 0) {
                const MemoryUse use = memoryUse();
                std::int64_t records = 0;
                // An estimate: the string object, plus its heap buffer when the text is longer
                // than the 15 characters that libstdc++ keeps inside the object. Where a
                // `std::string` takes 32 bytes, a line with a capacity of 40 counts as 32 + 41 =
                // 73.
                for (const std::string& line : driver_.app().records().lines())
                    records += std::int64_t(sizeof(std::string) + (line.size() > 15 ? line.capacity() + 1 : 0));
                const auto keys = std::int64_t(driver_.app().preferences().keys().size());
                report_.memory.push_back({report_.sceneChanges, use.inUseBytes, use.residentBytes, records, keys});
            }
        }
        const std::string signature = screenSignature();
        if (signature != signature_) {
            // Counts a panel when it comes to the top, not for each input it stays there. If only
            // a card appears over the same panel, the signature changes but the panel is not
            // counted again; a panel uncovered when another closes is.
            if (const std::string top = topPanel(); !top.empty() && top != topPanel_) ++report_.panelsSeen[top];
            signature_ = signature;
            topPanel_ = topPanel();
            sameScreen_ = 0;
        } else if (++sameScreen_ >= plan_.stuckInputs) {
            // Reset before the probe, so a screen with no way out is probed again only after
            // another `stuckInputs` inputs. When the probe does succeed, `signature_` still holds
            // the old screen, and the next round records the change.
            sameScreen_ = 0;
            if (!findWayOut()) {
                fault("stuck", signature + " widgets " + widgets().dump());
            }
        }
    }

    // Gold, lives and the booster counts may be stored as a whole number or a real one, so both
    // are tried. A key not yet saved is passed over. A count that stays negative is reported at
    // each input until `fault` reaches its limit.
    void checkCounts() {
        auto& saved = driver_.app().preferences();
        const auto negative = [&](std::string_view key) {
            const auto value = saved.find(std::string(key));
            if (!value) return;
            if (const auto* whole = std::get_if<std::int64_t>(&*value); whole && *whole < 0)
                fault("negative", std::string(key) + " = " + std::to_string(*whole));
            if (const auto* real = std::get_if<double>(&*value); real && *real < 0)
                fault("negative", std::string(key) + " = " + std::to_string(*real));
        };
        negative(foundation::keys::gold);
        negative(foundation::keys::lives);
        for (const auto& booster : foundation::boosters) negative(booster.countKey);
    }

    /// Escape, then a tap on every visible widget in turn, until the scene or the panels change.
    bool findWayOut() {
        // Taken before Escape, so every later step is measured against the stuck screen. The
        // search stops at the first change and leaves the game on the new screen, where play goes
        // on.
        const std::string before = screenSignature();
        ask("key Escape", "probe");
        ask("settle", "probe");
        if (screenSignature() != before) return true;
        // What shows may change with each tap, so the list is read anew each time.
        for (std::size_t i = 0;; ++i) {
            const Json shown = widgets();
            if (i >= shown.size()) break;
            tapMiddle(shown[i], "probe");
            ask("settle", "probe");
            if (screenSignature() != before) return true;
        }
        return false;
    }

    const LifePlan& plan_;
    app::Driver& driver_;
    std::mt19937_64 random_;
    // Empty until `play` has settled the game, because the product keys it is built from come out
    // of the game's tables.
    std::optional<MessageMaker> messages_;
    LifeReport report_;
    std::map<std::string, long> faultsOfKind_;
    std::string last_;
    std::string lastScene_;
    std::string signature_;
    std::string topPanel_;
    // Inputs in a row that left the signature as it was.
    int sameScreen_ = 0;
    bool lastWasMalformed_ = false;
};

}  // namespace

// The plan's seed goes to both the game and the player, so one number fixes the chance on both
// sides. The player is declared after the driver and so destroyed before it, which keeps its
// reference valid throughout.
LifeReport playLife(const LifePlan& plan) {
    app::Options options;
    options.save = plan.save;
    options.seeded = true;
    options.seed = plan.seed;
    options.time = plan.startTime;
    engine::log::setPrinted(false);
    app::Driver driver(options);
    RandomPlayer player(plan, driver);
    return player.play();
}

std::string toJson(const LifeReport& report) {
    Json memory = Json::array();
    // Each sample is a bare array of five numbers, which `fromJson` reads back by position; a new
    // field must be put in the same place in both.
    for (const auto& sample : report.memory)
        memory.push_back(
            {sample.sceneChange, sample.inUseBytes, sample.residentBytes, sample.recordBytes, sample.savedKeys});
    Json faults = Json::array();
    for (const auto& fault : report.faults)
        faults.push_back(
            {{"kind", fault.kind}, {"detail", fault.detail}, {"input", fault.input}, {"scene", fault.scene}});
    const Json json = {{"gameSeconds", report.gameSeconds},
                       {"inputs", report.inputs},
                       {"inputsByKind", report.inputsByKind},
                       {"refusedInputs", report.refusedInputs},
                       {"refusedMessages", report.refusedMessages},
                       {"refusalSamples", report.refusalSamples},
                       {"sceneChanges", report.sceneChanges},
                       {"scenesSeen", report.scenesSeen},
                       {"panelsSeen", report.panelsSeen},
                       {"quitByGame", report.quitByGame},
                       {"endTime", report.endTime},
                       {"memory", memory},
                       {"faults", faults}};
    // The indent of -1 keeps the report on one line. The `replace` handler puts a replacement
    // character where the text is not valid UTF-8, as after a cut by `shortened`; the default
    // handler would throw and the whole report would be lost.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Expects text written by `toJson`: text that is not JSON throws, and every key must be present,
// because `operator[]` on a constant object may not be used with a missing key.
LifeReport fromJson(const std::string& text) {
    const Json json = Json::parse(text);
    LifeReport report;
    report.gameSeconds = json["gameSeconds"];
    report.inputs = json["inputs"];
    report.inputsByKind = json["inputsByKind"].get<std::map<std::string, long>>();
    report.refusedInputs = json["refusedInputs"];
    report.refusedMessages = json["refusedMessages"];
    report.refusalSamples = json["refusalSamples"].get<std::vector<std::string>>();
    report.sceneChanges = json["sceneChanges"];
    report.scenesSeen = json["scenesSeen"].get<std::map<std::string, long>>();
    report.panelsSeen = json["panelsSeen"].get<std::map<std::string, long>>();
    report.quitByGame = json["quitByGame"];
    report.endTime = json["endTime"];
    for (const auto& sample : json["memory"])
        report.memory.push_back({sample[0].get<int>(), sample[1].get<std::int64_t>(), sample[2].get<std::int64_t>(),
                                 sample[3].get<std::int64_t>(), sample[4].get<std::int64_t>()});
    for (const auto& fault : json["faults"])
        report.faults.push_back({fault["kind"], fault["detail"], fault["input"], fault["scene"]});
    return report;
}

}  // namespace soak
