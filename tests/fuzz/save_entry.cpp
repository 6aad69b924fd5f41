/*
 * Turns one input into a save on disk, opens it and runs the game's start-up reads over it. An
 * input beginning with 'D' becomes the raw file; any other is parsed into a map of typed values,
 * written through one Preferences and compared through a second. The save lies in the shared
 * Services folder and the reads borrow the process-wide DataManager, so a run first clears the
 * last save and hands the manager back after reading.
 */
#include "entries.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/saved_keys.h"
#include "foundation/user_manager.h"
#include "platform/preferences.h"
#include "rewards/lottery_day.h"
#include "services.h"

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, platform::PreferenceValue, std::less<>>;

/// The values that the lines give: "key<TAB>type<TAB>value", type i (whole), f (decimal) or s (text). A line that
/// is not of this form is skipped; a later line of the same key wins.
Values valuesOf(std::string_view text) {
    Values values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t tab = line.find('\t');
        // With a key of four letters the first tab is at 4, the type at 5, the second tab at 6 and
        // the value starts at 7. The length is tested first so that line[tab + 2] exists; a line
        // that ends at its second tab passes with an empty value.
        if (tab == std::string_view::npos || tab + 2 >= line.size() || line[tab + 2] != '\t') continue;
        const std::string key(line.substr(0, tab));
        const std::string_view value = line.substr(tab + 3);
        switch (line[tab + 1]) {
            case 'i':
                // The key is touched after the number has been read, so an unreadable one neither
                // adds the key nor disturbs an earlier line's value.
                if (const auto number = foundation::readInt(value)) values[key] = std::int64_t(*number);
                break;
            case 'f':
                if (const auto number = foundation::readFloat(value)) values[key] = double(*number);
                break;
            case 's': values[key] = std::string(value); break;
            default: break;
        }
    }
    return values;
}

/// The game's typed reads of a save, on `preferences` for their length: the economy, the timed boosters, the days
/// since the last session, the language and the day's prize wheel.
void readAsTheGameDoes(platform::Preferences& preferences) {
    Services& services = Services::get();
    foundation::DataManager& data = foundation::DataManager::Instance();
    data.detach();
    data.attach(services.resources(), preferences, services.clock(), platform::PlatformId::Android);
    // Its destructor also runs when a read below throws, so the manager returns to the shared
    // preferences before the caller's local `preferences` is destroyed.
    struct Restore {
        Services& services;
        ~Restore() {
            foundation::DataManager& data = foundation::DataManager::Instance();
            data.detach();
            data.attach(services.resources(), services.preferences(), services.clock(), platform::PlatformId::Android);
        }
    } restore{services};
    foundation::UserManager& user = foundation::UserManager::Instance();
    (void)user.getGold();
    (void)user.getPower();
    (void)user.getLove1();
    (void)user.getLove5();
    (void)user.getLoveInfinite();
    for (bool select : {false, true})
        (void)(user.getSkill_spoon(select) + user.getSkill_dropper(select) + user.getSkill_brush(select) +
               user.getSkill_xipai(select) + user.getSkill_cream(select));
    user.ClearBackSkill();
    const std::string today = data.clock().day();
    (void)foundation::InitGame::daysSinceSession(data.GetDBKey(foundation::keys::lastSessionDay, today), today);
    foundation::LoadLanguage("");
    const rewards::LotteryDay day(today);
    for (int slot = 1; slot <= rewards::LotteryDay::slots; ++slot) (void)day.rowOfSlot(slot);
    (void)day.won();
    (void)day.stopped();
}

}  // namespace

Outcome feedSave(std::string_view bytes) {
    Services& services = Services::get();
    const fs::path file = services.folder() / "save.db";
    // The save of the last input goes, with its companions and any damaged copy that was moved aside.
    std::vector<fs::path> last;
    for (const auto& entry : fs::directory_iterator(services.folder()))
        if (entry.path().filename().string().starts_with(file.filename().string())) last.push_back(entry.path());
    // Removal waits until the listing is done, as a directory changed during iteration may or may
    // not show its entries. The name prefix spares preferences.db, which shares the folder.
    for (const fs::path& old : last) fs::remove(old);
    if (!bytes.empty() && bytes.front() == 'D') {
        // The stream is a temporary, so the file is flushed and closed before Preferences opens
        // it.
        std::ofstream(file, std::ios::binary).write(bytes.data() + 1, std::streamsize(bytes.size() - 1));
        platform::Preferences opened(file);
        readAsTheGameDoes(opened);
        return Outcome::taken;
    }
    const Values values = valuesOf(bytes);
    {
        platform::Preferences written(file);
        for (const auto& [key, value] : values) written.set(key, value);
        if (!written.commit()) throw EntryFault("a save of plain values could not be written");
    }
    platform::Preferences opened(file);
    for (const auto& [key, value] : values)
        if (opened.find(key) != value) throw EntryFault("a saved value reads back changed: " + key);
    // The loop has shown that no key is lost or changed; equal counts then rule out extra ones.
    if (opened.keys().size() != values.size()) throw EntryFault("a save reads back with other keys");
    readAsTheGameDoes(opened);
    return values.empty() ? Outcome::refused : Outcome::taken;
}

}  // namespace fuzz
