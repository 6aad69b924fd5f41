/*
 * Carries out the start step of a run and offers a few operations for outside callers. `awake`
 * fixes the day string, and `Init` then sets constants, writes saved keys through `DataManager`
 * and hands out gifts through `UserManager`. The order matters: the day must be set first, since
 * the gift-pack key, the update key and the count of days since the last session are built on it.
 * Work that waits for the network or for a moment on the map runs in routines, so `Init` returns
 * without waiting for them.
 */
#include "foundation/init_game.h"

#include "devtools/developer_download.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/world.h"
#include "foundation/challenge_draw.h"
#include "foundation/data_manager.h"
#include "foundation/persistence.h"
#include "foundation/saved_keys.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "foundation/worker_queue.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/wall_clock.h"
#include "ui/ui_manager.h"

#include <charconv>

#include <algorithm>
#include <array>
#include <utility>

namespace foundation {
namespace {

constexpr int livesAtMost = 5;
constexpr int lifeSeconds = 1800;
constexpr const char* timeServicePage = "/cgi-bin/gts/time5a.pr?a=1";
constexpr const char* mapButtonTable = "/Data/MapBtnConf.txt";
constexpr float mapTableWait = 3;
constexpr const char* newerVersion = "0";  // the update page's answer when a newer version exists
constexpr int httpOk = 200;
constexpr std::string_view mapScene = "LevelScene";

}  // namespace

void InitGame::awake() {
    if (!keepFirstInstance(*this, Action)) return;
    // Taken once and kept, so a run that goes past midnight still uses the day it began on.
    sTime = DataManager::Instance().clock().day();
}

void InitGame::onApplicationPause(bool) {
    // Stores the day from `awake`, not the current one: a run begun on Monday and paused on
    // Tuesday is remembered as Monday's.
    DataManager::Instance().SaveDBKey(keys::lastSessionDay, sTime);
}

void InitGame::Init() {
    DataManager& data = DataManager::Instance();
    UserManager& user = UserManager::Instance();
    data.iLoveMaxAll = livesAtMost;
    UserManager::ResTime = lifeSeconds;
    data.SaveDBKey(keys::level10Type, 2);
    data.SaveDBKey(keys::levelType, 2);
    // The store edition asks the public time service and lets the answer go.
    if (DataManager::b_isGoolge && DataManager::web && !DataManager::timeServiceAddress.empty())
        DataManager::web->get(DataManager::timeServiceAddress + timeServicePage);
    data.SaveDBKey(keys::levelTypeLabel, "normal");
    const std::int64_t now = data.clock().now();
    // 0 means that nothing was stored yet, so the second is written once and later starts keep it.
    if (data.GetDBKey(keys::firstLoginSecond, std::int64_t(0)) == 0) data.SaveDBKey(keys::firstLoginSecond, now);

    // The first-start gifts, and the second wave that players from before the pre-level boosters get once; the
    // flag remembers whether this start is the first, which decides where the first load goes.
    iDB_FirstLogin = data.GetDBKey(keys::firstLogin, 0);
    user.giveFirstStartGifts();
    // A save without the key gives an empty string, which equals no day, so the flag is then
    // false.
    user.bFirstDay = data.GetDBKey(keys::firstLoginDay, std::string_view()) == sTime;
    // Replaces the value read above, so after `Init` the field holds the second-wave flag.
    iDB_FirstLogin = data.GetDBKey(keys::firstLoginSecondWave, 0);
    user.givePreLevelGifts();
    data.SaveDBKey(keys::mapOpenSale, 0);
    data.IsSignTan = true;
    user.initOpenSkill();
    CheckUpdate();
    // The default is today, so a save with no earlier session gives 0 days.
    lastLoginTime = daysSinceSession(data.GetDBKey(keys::lastSessionDay, std::string_view(sTime)), sTime);
    // The key carries the day: the first start of a day stores its second, and later starts that
    // day leave it alone.
    if (const auto giftKey = keys::composed(keys::giftPackStart, sTime); data.GetDBKey(giftKey, std::int64_t(0)) == 0)
        data.SaveDBKey(giftKey, now);
    CheckChallengeOpen();
}

int InitGame::daysSinceSession(std::string_view savedDay, std::string_view today) {
    // Only `engine::Error` becomes 0. `Init` still has the gift pack and the challenge to handle
    // after this call, so an unreadable day must not end it.
    try {
        return Util::DaysBetween(savedDay, today);
    } catch (const engine::Error& error) {
        engine::log::error("The saved day of the last session cannot be read ({}); it counts as today", error.what());
        return 0;
    }
}

namespace {

/// Asks the update page and, when it answers that a newer version exists, announces it once the map shows with no
/// other window open.
engine::Routine askForUpdate(std::string address) {
    const auto request = DataManager::web->get(address);
    // Resumes on success and failure alike, so the outcome has to be checked afterwards.
    auto answered = engine::until([request] { return request->done(); });
    co_await answered;
    if (!request->ok() || request->status() != httpOk) {
        engine::log::error("IEUpdateCandy err1 {}",
                           request->error().empty() ? "status " + std::to_string(request->status()) : request->error());
        co_return;
    }
    // The whole body must equal "0"; any other reply ends the routine without a word.
    if (request->body() != newerVersion) co_return;
    // Both conditions must hold at the same moment. There is no time limit, so the notice stays
    // pending through levels and open windows.
    auto onMap = engine::until(
        [] { return engine::world().sceneName() == mapScene && !DataManager::Instance().bGameingOpenUI; });
    co_await onMap;
    ui::UIManager::Instance().OpenUI(ui::EnumUIType::UpdateTipUI);
}

}  // namespace

void InitGame::CheckUpdate() {
    // Only a build given an update page asks, and only once a day.
    if (DataManager::updateCheckAddress.empty() || !DataManager::web) return;
    DataManager& data = DataManager::Instance();
    const auto checked = keys::composed(keys::updateCheck, sTime);
    if (data.GetDBKey(checked, 0) != 0) return;
    // Marked before the request goes out, so a failed request is not repeated until the next day.
    data.SaveDBKey(checked, 1);
    startRoutine(askForUpdate(DataManager::updateCheckAddress));
}

void InitGame::CheckChallengeOpen() {
    DataManager& data = DataManager::Instance();
    const int open = data.GetDBKey(keys::challengeOpen, 0);
    if (open != 0 && open != 1) return;
    const bool firstPick = open == 0;
    // Set before the pick, so a later call draws its task even when this first pick finds no slot.
    if (firstPick) data.SaveDBKey(keys::challengeOpen, 1);
    // Asks the clock again, since a static method has no `sTime`; a call after midnight gets the
    // new day's key.
    const auto pickedToday = keys::composed(keys::challengePicked, data.clock().day());
    if (data.GetDBKey(pickedToday, 0) != 0) return;
    // The day counts as used only when a task was placed, so a call that found every slot full can
    // be followed by another try.
    if (AddChallenge(firstPick)) data.SaveDBKey(pickedToday, 1);
}

bool InitGame::AddChallenge(bool firstPick) {
    DataManager& data = DataManager::Instance();
    const std::array<int, challengeSlots> slots = savedChallengeSlots();
    // A task number of 0 marks an empty slot.
    const auto empty = std::find(slots.begin(), slots.end(), 0);
    if (empty == slots.end()) return false;
    const std::optional<int> pick =
        firstPick ? std::optional<int>(firstChallengeTask) : drawChallengeTask(data.dDataChallenge, slots, false);
    if (!pick) {
        engine::log::info("no daily challenge fits the free slot today");
        return false;
    }
    // Slots are numbered from 1 in the saved keys: with {7, 0, 0} the first empty index is 1,
    // which is slot 2.
    const int slot = int(empty - slots.begin()) + 1;
    data.SaveDBKey(keys::composed(keys::challengeSlot, slot), *pick);
    // A task enters its slot from nothing, whatever an earlier turn of it had counted.
    data.SetChallenge(challengeCounterOf(data.dDataChallenge, *pick), 0, true, *pick);
    engine::log::info("daily challenge {} picked into slot {}", *pick, slot);
    return true;
}

namespace {

engine::Routine fetchMapButtons() {
    std::shared_ptr<const platform::HttpRequest> request;
    request = devtools::developerDownload(DataManager::Net_Address + mapButtonTable);
    // The wait is fixed: a request that is not ok when it ends counts as an empty reply.
    co_await engine::seconds(mapTableWait);
    const std::string reply = request && request->ok() ? request->body() : std::string();
    engine::log::info("mapStringdata={}", reply);
    DataManager& data = DataManager::Instance();
    try {
        // The assignment is reached only when `LoadData` returns, so a reply that makes it throw
        // does not replace the table here.
        data.dDataMapBtnConf = data.LoadData("MapBtnConf", true, reply);
    } catch (const std::exception& error) {
        engine::log::error("the downloaded map-button table cannot be used: {}", error.what());
        co_return;
    }
    engine::log::info("DataManager.Instance.dDataMapBtnConf ={}", data.dDataMapBtnConf.size());
}

/// A name of one file, with no folder in it: what a download may be saved as.
bool plainFileName(const std::string& name) {
    // "b.png" passes, "a/b.png" does not. The two dot names mean folders, and a NUL would cut the
    // name short in a C file call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The strings come by value because the routine goes on after its caller has returned; references
// could dangle by then.
engine::Routine fetchIntoSaveFolder(std::string objName, std::string path, float wait) {
    co_await engine::seconds(wait);
    platform::Files* files = DataManager::savedFiles;
    if (!files || files->exists(objName) || !DataManager::web) co_return;
    const auto request = DataManager::web->get(path + objName);
    auto answered = engine::until([request] { return request->done(); });
    co_await answered;
    // Looks for the file a second time, since another download may have saved it while this one
    // was under way.
    if (!request->ok() || files->exists(objName)) co_return;
    // The file is written off the main thread, whole or not at all.
    Loom::RunAsync([files, objName, body = request->body()] { files->writeAtomically(objName, body); });
}

}  // namespace

void InitGame::RewardTime(const std::string& result) {
    if (result == "0") {
        sNetChinaTime = "0";
        return;
    }
    std::int64_t seconds = 0;
    // "1234567890123" is cut to "1234567890", which drops the milliseconds; a shorter text is used
    // whole.
    const std::string head = result.substr(0, 10);
    const auto [end, problem] = std::from_chars(head.data(), head.data() + head.size(), seconds);
    // `from_chars` stops at the first character that is no digit and reports no error, so "12ab"
    // is caught only by the end check. The day noted before stays on failure.
    if (problem != std::errc() || end != head.data() + head.size()) {
        engine::log::error("not a network time: \"{}\"", result);
        return;
    }
    sNetChinaTime = platform::WallClock::formatDay(seconds);
}

void InitGame::LoadAssetdDataMapBtnConf() {
    startRoutine(fetchMapButtons());
}

void InitGame::GetAssetBundleObj(std::string objName, int /*index*/, std::string path, int index2) {
    if (!plainFileName(objName)) {
        engine::log::error("refused to save a download as \"{}\": only a plain file name may be", objName);
        return;
    }
    // Indices 0, 1 and 2 wait 0, 2 and 4 seconds, which spreads a batch of downloads out.
    startRoutine(fetchIntoSaveFolder(std::move(objName), std::move(path), 2.0f * float(index2)));
}

}  // namespace foundation
