#pragma once
/// One life of the game under random input: a process that opens the save, plays on it at random for a while and
/// ends, as a player's session ends. After every input it looks for a recorded error, a negative count of gold,
/// lives or boosters, and a screen that cannot be left; it counts scene changes and samples the memory held.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct LifePlan {
    std::uint64_t seed = 1;
    std::filesystem::path save;
    /// The local wall clock at the start, "2027-01-10T09:00:00".
    std::string startTime;
    /// Seconds the clock moves on before the start: the time the player was away.
    long awaySeconds = 0;
    /// Game seconds to play; a life that must see `sceneChanges` plays on until it has, up to `longestSeconds`.
    double seconds = 600;
    int sceneChanges = 0;
    double longestSeconds = 0;
    /// Plays on when the game asks to quit, as the memory's life must reach its scene changes in one process.
    bool ignoreQuit = false;
    /// Inputs without the scene or the panels changing after which the screen is tried for a way out.
    int stuckInputs = 150;
};

struct Fault {
    std::string kind;  // "error", "negative", "stuck", "unsettled", "memory"
    std::string detail;
    std::string input;  // the input after which it was seen
    std::string scene;
};

struct MemorySample {
    int sceneChange = 0;
    std::int64_t inUseBytes = 0;
    std::int64_t residentBytes = 0;
    /// The bytes of the reports that the desktop keeps of its phone services, a part of those in use.
    std::int64_t recordBytes = 0;
    /// The keys of the save, which grows by design with the days played (daily counters) and the levels met.
    std::int64_t savedKeys = 0;
};

struct LifeReport {
    double gameSeconds = 0;
    long inputs = 0;
    std::map<std::string, long> inputsByKind;
    /// Inputs that the driver could not carry out where they fell (a swipe with no board, a tap on a covered widget).
    long refusedInputs = 0;
    /// Errors the game logged while refusing a malformed native message: its right answer, not a fault.
    long refusedMessages = 0;
    std::vector<std::string> refusalSamples;
    int sceneChanges = 0;
    std::map<std::string, long> scenesSeen;
    /// How often each panel came to the top of the screen.
    std::map<std::string, long> panelsSeen;
    bool quitByGame = false;
    /// The wall clock at the end, in the form of `LifePlan::startTime`.
    std::string endTime;
    std::vector<MemorySample> memory;
    std::vector<Fault> faults;
};

/// Plays one life in this process. The game's managers live as long as the process, so each life needs its own.
LifeReport playLife(const LifePlan& plan);

/// A report as one line of JSON, and back.
std::string toJson(const LifeReport& report);
LifeReport fromJson(const std::string& text);

}  // namespace soak
