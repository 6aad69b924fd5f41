/*
 * GMRun takes the screen's command list and offers the same text to run once per command, so one
 * text can set off several. run looks for the command's word, reads the number if one is needed,
 * and changes the save or the player's state through DataManager and UserManager. Next::stop ends
 * the walk early. All commands in a text share one number: on the CdKey screen "gold 5 chest" adds
 * 5 gold and then 5 chest progress.
 */
#include "settings/gift_console.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/numbers.h"
#include "foundation/saturating.h"
#include "foundation/saved_keys.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "platform/preferences.h"
#include "shop/offers/feizhu_panel.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace settings {
namespace {

using foundation::DataManager;
using foundation::UserManager;
namespace keys = foundation::keys;

// A new command needs a word in wordOf, a case in run, and a place in the list of each screen that
// should offer it.
enum class Command { wipe, gold, chest, piggy, lives, unlock, adLogOn, adLogOff };

/// Whether the run goes on to the next command.
enum class Next { goOn, stop };

// The order of each screen; CdKey's is the full list.
const std::vector<Command>& orderOf(GiftScreen screen) {
    using enum Command;
    // Order decides what still runs: lives stands before unlock, so "lives 5 unlock" goes to the
    // title scene and never gets to unlock.
    static const std::vector<Command> cdKey{wipe, gold, chest, piggy, lives, unlock, adLogOn, adLogOff};
    static const std::vector<Command> cdKey2{wipe, chest, piggy, gold, lives, unlock};
    static const std::vector<Command> cdKey2Ui{wipe, gold, lives, unlock};
    switch (screen) {
        case GiftScreen::CdKey: return cdKey;
        case GiftScreen::CdKey2: return cdKey2;
        case GiftScreen::CdKey2UI: return cdKey2Ui;
    }
    return cdKey;
}

std::string_view wordOf(Command command) {
    switch (command) {
        case Command::wipe: return console::wipe;
        case Command::gold: return console::gold;
        case Command::chest: return console::chest;
        case Command::piggy: return console::piggy;
        case Command::lives: return console::lives;
        case Command::unlock: return console::unlock;
        case Command::adLogOn: return console::adLogOn;
        case Command::adLogOff: return console::adLogOff;
    }
    return {};
}

/// The number after the first blank: the second blank-separated part. Nothing when it is missing, not a whole
/// number, or below 0 (no command takes anything away).
std::optional<int> argumentOf(const std::string& code) {
    std::vector<std::string> parts;
    std::string part;
    // The added blank closes the last part. Runs of blanks make no empty parts, so "gold  500"
    // still gives "gold" and "500", while "gold500" is a single part and yields no number.
    for (char c : code + ' ') {
        if (c != ' ') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::move(part));
            // A moved-from string has unspecified contents, so it is emptied before the next part
            // is collected.
            part.clear();
        }
    }
    if (parts.size() < 2) return std::nullopt;
    const std::optional<int> number = foundation::readInt(parts[1]);
    if (!number || *number < 0) return std::nullopt;
    return number;
}

void refreshMap() {
    // The map may not be open, and then there is nothing to redraw.
    if (map::LevelSceneUI* shown = map::LevelSceneUI::action.get()) shown->RefreshUI();
}

void toTitle() {
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::MainScene);
}

void addToKey(std::string_view key, int n) {
    DataManager& data = DataManager::Instance();
    // A key not saved yet counts from 0. The sum avoids a plain +, whose int overflow would be
    // undefined.
    data.SaveDBKey(key, foundation::saturatingAdd(data.GetDBKey(key, 0), n));
}

void unlockLevels(int n) {
    DataManager& data = DataManager::Instance();
    // A number beyond the last level is cut to iLevelMax, so no keys are written for levels past
    // it.
    const int last = std::min(n, DataManager::iLevelMax);
    for (int level = 1; level <= last; ++level) {
        // Levels already played are overwritten too, whatever stars and score they had.
        data.SaveDBKey(keys::composed(keys::levelStars, level), console::unlockedStars);
        data.SaveDBKey(keys::composed(keys::levelScore, level), console::unlockedScore);
    }
    // The highest passed level only rises: with 40 passed, "unlock 10" rewrites levels 1 to 10 but
    // leaves the 40 alone.
    if (data.GetDBKey(keys::highestLevelPassed, 0) < last) {
        data.SaveDBKey(keys::highestLevelPassed, last);
        UserManager::Instance().iNowPassLevelID = last;
    }
}

Next run(Command command, const std::string& code) {
    if (command == Command::wipe) {
        // Even a trailing blank makes this comparison fail. After a wipe the run goes on without
        // effect, since "wipe" holds no other command's word.
        if (code != console::wipe) return Next::goOn;
        engine::log::info("console: the save is wiped");
        DataManager::Instance().preferences().eraseAll();
        return Next::goOn;
    }
    if (code.find(wordOf(command)) == std::string::npos) return Next::goOn;
    // These two take no number, so they are dealt with before argumentOf, which would reject the
    // "on" or "off" after the blank. With both in one text, off wins because it comes later in the
    // list.
    if (command == Command::adLogOn || command == Command::adLogOff) {
        DataManager::IsplayAd = command == Command::adLogOn;
        engine::log::info("console: the video log is {}", DataManager::IsplayAd ? "on" : "off");
        return Next::goOn;
    }
    const std::optional<int> n = argumentOf(code);
    if (!n) {
        engine::log::info("console: \"{}\" wants a whole number after a blank; nothing done", wordOf(command));
        return Next::goOn;
    }
    switch (command) {
        case Command::gold:
            UserManager::Instance().addGold(*n);
            refreshMap();
            return Next::goOn;
        case Command::chest: addToKey(keys::chestProgress, *n); return Next::goOn;
        case Command::piggy: addToKey(shop::feizhuPanel::coinsKey, *n); return Next::goOn;
        case Command::lives:
            // Tested before the loop below, so 99 is never taken as a count of lives.
            if (*n == console::unlimitedLives) {
                UserManager::Instance().AddLoveInfinite(console::unlimitedHours);
                refreshMap();
                return Next::stop;
            }
            // Playing spends no life in this edition, so taking lives away is a no-op; at most a refill's worth
            // is asked for, so a huge number cannot hold up the step.
            for (int i = 0; i < std::min(*n, DataManager::Instance().iLoveMaxAll); ++i)
                UserManager::Instance().delPower(1);
            toTitle();
            return Next::stop;
        case Command::unlock:
            // argumentOf lets 0 through. Stopping here keeps "unlock 0" from changing the scene,
            // and the later commands still get their turn.
            if (*n < 1) return Next::goOn;
            unlockLevels(*n);
            toTitle();
            return Next::stop;
        // The wipe and the two log switches have returned above and do not get this far.
        default: return Next::goOn;
    }
}

}  // namespace

void GMRun(GiftScreen screen, const std::string& code) {
    engine::log::info("code= {}", code);
    for (Command command : orderOf(screen))
        if (run(command, code) == Next::stop) return;
}

}  // namespace settings
