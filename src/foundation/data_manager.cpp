/*
 * Holds the game's access to resources, saved keys and the clock, which the host lends through
 * `attach` and takes back through `detach`. Everything that needs one of them goes through a
 * checked accessor, which throws when nothing is attached. The typed key functions are thin layers
 * over the preferences, and the sound, power and challenge functions build on those.
 */
#include "foundation/data_manager.h"

#include "engine/core/error.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "foundation/saved_keys.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <chrono>
#include <limits>

namespace foundation {
namespace {

[[noreturn]] void notAttached(const char* what) {
    throw engine::Error(std::string("the game was given no ") + what + " yet");
}

}  // namespace

// Keeps addresses, not copies: the three objects must live until `detach` or the next `attach`.
void DataManager::attach(engine::Resources& resources, platform::Preferences& preferences,
                         const platform::WallClock& clock, platform::PlatformId platform) {
    resources_ = &resources;
    preferences_ = &preferences;
    clock_ = &clock;
    platform_ = platform;
    // An address that is already set wins; otherwise the last data folder is used.
    if (Net_Address.empty() && !resources.dataFolders().empty())
        Net_Address = "file://" + resources.dataFolders().back().string();
}

// Drops only the borrowed pointers. The platform, the address and the flags for what has been
// loaded stay.
void DataManager::detach() {
    resources_ = nullptr;
    preferences_ = nullptr;
    clock_ = nullptr;
}

engine::Resources& DataManager::resources() const {
    if (!resources_) notAttached("resources");
    return *resources_;
}

platform::Preferences& DataManager::preferences() const {
    if (!preferences_) notAttached("saved keys");
    return *preferences_;
}

const platform::WallClock& DataManager::clock() const {
    if (!clock_) notAttached("clock");
    return *clock_;
}

void DataManager::LocalStaticLoadData() {
    // Here `isLoad` means that the load is still to be done. It is cleared before the work, so a
    // call made during or after the load returns at once.
    if (!isLoad) return;
    isLoad = false;
    IniRunSystemConfig();
    load(resources());
}

void DataManager::IniRunSystemConfig() {
    RunSystem = 1;
    isLocalPackage = false;
}

// `text` is used only with `fromText`; the "downloaded" prefix marks such a table as not coming
// from the resources.
Table DataManager::LoadData(std::string_view name, bool fromText, std::string_view text) const {
    if (fromText) return Table::parse(text, "downloaded " + tablePath(name));
    return readTable(resources(), name);
}

// Saved integers are 64 bits wide. One that does not fit an int, such as 3000000000, gives the
// fallback instead of a wrapped number.
int DataManager::GetDBKey(std::string_view key, int fallback) const {
    const std::int64_t value = preferences().getInt(key, fallback);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? int(value) : fallback;
}

std::int64_t DataManager::GetDBKey(std::string_view key, std::int64_t fallback) const {
    return preferences().getInt(key, fallback);
}

float DataManager::GetDBKey(std::string_view key, float fallback) const {
    return float(preferences().getFloat(key, fallback));
}

double DataManager::GetDBKey(std::string_view key, double fallback) const {
    return preferences().getFloat(key, fallback);
}

std::string DataManager::GetDBKey(std::string_view key, std::string_view fallback) const {
    return preferences().getString(key, fallback);
}

// Both integer overloads write through `setInt`, so a key saved as an int can be read back as 64
// bits.
void DataManager::SaveDBKey(std::string_view key, int value) {
    preferences().setInt(key, value);
}

void DataManager::SaveDBKey(std::string_view key, std::int64_t value) {
    preferences().setInt(key, value);
}

void DataManager::SaveDBKey(std::string_view key, float value) {
    preferences().setFloat(key, value);
}

void DataManager::SaveDBKey(std::string_view key, double value) {
    preferences().setFloat(key, value);
}

void DataManager::SaveDBKey(std::string_view key, std::string_view value) {
    preferences().setString(key, value);
}

// Writes the saved keys only; `MusicSwitch` and `SoundSwitch` keep their values.
void DataManager::SaveSoundSetting(bool music, bool sound) {
    SaveDBKey(keys::musicSwitch, music ? keys::switchOn : keys::switchOff);
    SaveDBKey(keys::soundSwitch, sound ? keys::switchOn : keys::switchOff);
}

void DataManager::loadSoundSetting() {
    // Read once, so later calls do not overwrite switches changed during play.
    if (soundSettingLoaded_) return;
    soundSettingLoaded_ = true;
    // A key never saved counts as on; any saved value other than `switchOn` counts as off.
    MusicSwitch = GetDBKey(keys::musicSwitch, keys::switchOn) == keys::switchOn;
    SoundSwitch = GetDBKey(keys::soundSwitch, keys::switchOn) == keys::switchOn;
}

void DataManager::LoadPowerTime() {
    iPowerTime = GetDBKey(keys::powerTime, 0);
    // Writes the 0 back so that the key exists after the first call.
    if (iPowerTime == 0) SaveDBKey(keys::powerTime, 0);
}

int DataManager::getChallenge(std::string_view titleKey, int number) const {
    return GetDBKey(keys::challengeProgress(number, titleKey), 0);
}

std::int64_t DataManager::GetAudioNowTime() const {
    return clock().now();
}

// Counts the fields as they stand, with no time zone applied: 1970-01-02 00:00:10 gives 86410. A
// day past the month's end runs on, so 31 February 2023 counts as 3 March.
std::int64_t DataManager::DateTimeToStamp(const platform::DateTime& localTime) {
    using namespace std::chrono;
    const sys_days day = year_month_day(year(localTime.year), month(unsigned(localTime.month)),
                                        std::chrono::day(unsigned(localTime.day)));
    const auto time = hours(localTime.hour) + minutes(localTime.minute) + seconds(localTime.second);
    return duration_cast<seconds>(day.time_since_epoch() + time).count();
}

// The column gives x and the row gives y, so the arguments come in the opposite order to the
// result.
engine::Vec2 DataManager::GetPositionByRowCol(int row, int col) {
    return {float(col) * CandySzie, float(row) * CandySzie};
}

// Shifts the node by (x, y) from where it is, so repeated calls add up.
void DataManager::VerifyLocalPosition(engine::Node& node, float x, float y) {
    node.setPosition(node.position() + engine::Vec2(x, y));
}

}  // namespace foundation
