// vantrope-soak: random input over the whole game for many hours of game time, life after life on one save.
// Each life is a child process (the game's managers live as long as their process): it plays at random, checks
// after every input and reports on a pipe; a life that dies of a signal, or of the sanitizers, is a crash.
#include "life.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <variant>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Json = nlohmann::ordered_json;

struct Settings {
    std::uint64_t seed = 1;
    double hours = 1;
    double lifeMinutes = 30;
    int memoryChanges = 200;
    int stuckInputs = 150;
    std::string save;
    std::string json;
    std::string startTime = "2027-01-10T09:00:00";
};

/// A life that ended without a report.
struct Death {
    std::string what;
};

/// Runs one life in a child process and reads its report; ends the child as a player ends the app: mostly by
/// leaving it, sometimes as the system kills it between two steps.
std::variant<soak::LifeReport, Death> runLife(const soak::LifePlan& plan, bool abrupt) {
    int channel[2];
    if (pipe(channel) != 0) return Death{"no pipe"};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return Death{"no fork"};
    if (child == 0) {
        close(channel[0]);
        int code = 0;
        {
            std::string line;
            try {
                line = soak::toJson(soak::playLife(plan)) + "\n";
            } catch (const std::exception& error) {
                std::fprintf(stderr, "vantrope-soak: the life stopped: %s\n", error.what());
                code = 3;
            }
            for (std::size_t sent = 0; sent < line.size();) {
                const ssize_t n = write(channel[1], line.data() + sent, line.size() - sent);
                if (n <= 0) break;
                sent += std::size_t(n);
            }
            close(channel[1]);
            if (abrupt) _exit(code);
        }
        std::exit(code);  // the game's objects were destroyed with the life; what is static goes now
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return Death{"killed by signal " + std::to_string(WTERMSIG(status))};
    if (WEXITSTATUS(status) != 0) return Death{"exited with " + std::to_string(WEXITSTATUS(status))};
    if (text.empty()) return Death{"no report"};
    return soak::fromJson(text);
}

/// Memory is flat when the bytes in use at the last sample of the first life, at `changes` scene changes or more,
/// are within a quarter of those at its first sample (the 20th change, when every scene has been met once). Some
/// growth is by design: the save gains keys for each day played and the desktop keeps every report of the phone's
/// services. A scene or panel that is never freed holds far more than the allowance spread over 180 changes.
/// A fault otherwise; nothing when the life did not get so far.
std::optional<Json> memoryVerdict(const Json& memory, int changes) {
    constexpr double allowedGrowth = 0.25;
    if (changes <= 0 || memory.empty()) return std::nullopt;
    const Json& first = memory.front();
    const Json* last = nullptr;
    for (const Json& sample : memory)
        if (sample["life"] == 0 && sample["sceneChange"].get<int>() >= changes) last = &sample;
    if (!last) return std::nullopt;
    const auto before = first["inUseBytes"].get<std::int64_t>();
    const auto after = (*last)["inUseBytes"].get<std::int64_t>();
    if (double(after) <= double(before) * (1 + allowedGrowth)) return std::nullopt;
    return Json{{"kind", "memory"},
                {"detail", "bytes in use grew from " + std::to_string(before) + " at scene change " +
                               first["sceneChange"].dump() + " to " + std::to_string(after) + " at " +
                               (*last)["sceneChange"].dump()},
                {"life", 0}};
}

}  // namespace

int playAll(const Settings& settings);

int main(int argc, char** argv) try {
    Settings settings;
    CLI::App cli{"Random input over the whole game, life after life on one save; exits with 1 on any fault."};
    cli.add_option("--seed", settings.seed, "the run's seed; each life's seed follows from it");
    cli.add_option("--hours", settings.hours, "game hours to play in all");
    cli.add_option("--life-minutes", settings.lifeMinutes, "game minutes of a life on average before a restart");
    cli.add_option(
        "--memory-changes", settings.memoryChanges,
        "the first life plays until this many scene changes, sampling the memory every 20 (0: no such life)");
    cli.add_option("--stuck-inputs", settings.stuckInputs, "inputs on one screen before it is tried for a way out");
    cli.add_option("--save", settings.save, "the save folder (a new one below the temporary folder by default)");
    cli.add_option("--start", settings.startTime, "the wall clock at the first start");
    cli.add_option("--json", settings.json, "also write the summary as JSON to this file");
    CLI11_PARSE(cli, argc, argv);
    try {
        return playAll(settings);
    } catch (const std::exception& error) {
        std::cerr << "vantrope-soak: " << error.what() << "\n";
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "vantrope-soak: " << error.what() << "\n";
    return 2;
}

/// Plays life after life until the game hours are spent, then prints the summary; 1 when there was any fault.
int playAll(const Settings& settings) {
    // The calendar rolls over at the same moments on every machine.
    setenv("TZ", "UTC", 1);
    std::filesystem::path save = settings.save;
    if (save.empty()) {
        save = std::filesystem::temp_directory_path() /
               ("vantrope-soak-" + std::to_string(settings.seed) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(save);
    }

    std::mt19937_64 random(settings.seed);
    const double target = settings.hours * 3600;
    double played = 0;
    std::string clock = settings.startTime;
    Json lives = Json::array();
    Json faults = Json::array();
    Json memory = Json::array();
    std::map<std::string, long> inputsByKind, scenesSeen, panelsSeen;
    long inputs = 0, refusedInputs = 0, refusedMessages = 0, sceneChanges = 0;
    int crashes = 0;
    std::vector<std::string> refusalSamples;

    for (int life = 0; played < target; ++life) {
        soak::LifePlan plan;
        plan.seed = random();
        plan.save = save;
        plan.startTime = clock;
        plan.stuckInputs = settings.stuckInputs;
        const double mean = settings.lifeMinutes * 60;
        plan.seconds = std::min(target - played, std::uniform_real_distribution<double>(mean / 4, mean * 1.75)(random));
        if (life == 0 && settings.memoryChanges > 0) {
            plan.sceneChanges = settings.memoryChanges;
            plan.longestSeconds = target;
            plan.ignoreQuit = true;
        }
        // The player comes back a while later: a minute to a day.
        plan.awaySeconds = life == 0 ? 0 : long(60 + random() % 86400);
        const bool abrupt = random() % 2 == 0;
        auto outcome = runLife(plan, abrupt);
        Json entry = {{"life", life}, {"seed", plan.seed}, {"start", plan.startTime}, {"abrupt", abrupt}};
        if (const Death* death = std::get_if<Death>(&outcome)) {
            ++crashes;
            entry["crash"] = death->what;
            faults.push_back({{"kind", "crash"}, {"detail", death->what}, {"life", life}, {"lifeSeed", plan.seed}});
            played += plan.seconds;  // the life's time is unknown: count what was planned, so the run ends
            lives.push_back(entry);
            continue;
        }
        const soak::LifeReport& report = std::get<soak::LifeReport>(outcome);
        played += report.gameSeconds;
        inputs += report.inputs;
        refusedInputs += report.refusedInputs;
        refusedMessages += report.refusedMessages;
        sceneChanges += report.sceneChanges;
        for (const auto& [kind, n] : report.inputsByKind) inputsByKind[kind] += n;
        for (const auto& [scene, n] : report.scenesSeen) scenesSeen[scene] += n;
        for (const auto& [panel, n] : report.panelsSeen) panelsSeen[panel] += n;
        for (const auto& sample : report.refusalSamples)
            if (refusalSamples.size() < 10) refusalSamples.push_back(sample);
        for (const auto& fault : report.faults)
            faults.push_back({{"kind", fault.kind},
                              {"detail", fault.detail},
                              {"input", fault.input},
                              {"scene", fault.scene},
                              {"life", life},
                              {"lifeSeed", plan.seed}});
        if (!report.memory.empty()) {
            for (const auto& sample : report.memory)
                memory.push_back({{"life", life},
                                  {"sceneChange", sample.sceneChange},
                                  {"inUseBytes", sample.inUseBytes},
                                  {"residentBytes", sample.residentBytes},
                                  {"recordBytes", sample.recordBytes},
                                  {"savedKeys", sample.savedKeys}});
        }
        entry.update({{"gameSeconds", std::round(report.gameSeconds)},
                      {"inputs", report.inputs},
                      {"sceneChanges", report.sceneChanges},
                      {"quitByGame", report.quitByGame},
                      {"faults", report.faults.size()}});
        lives.push_back(entry);
        if (!report.endTime.empty()) clock = report.endTime;
    }

    if (const auto verdict = memoryVerdict(memory, settings.memoryChanges)) faults.push_back(*verdict);

    Json summary = {{"seed", settings.seed},
                    {"gameHours", std::round(played / 36) / 100},
                    {"lives", lives.size()},
                    {"crashes", crashes},
                    {"inputs", inputs},
                    {"inputsByKind", inputsByKind},
                    {"refusedInputs", refusedInputs},
                    {"refusedMessages", refusedMessages},
                    {"refusalSamples", refusalSamples},
                    {"sceneChanges", sceneChanges},
                    {"scenesSeen", scenesSeen},
                    {"panelsSeen", panelsSeen},
                    {"memory", memory},
                    {"faults", faults},
                    {"lifeList", lives}};
    const std::string text = summary.dump(2, ' ', false, Json::error_handler_t::replace);
    if (!settings.json.empty()) std::ofstream(settings.json) << text << "\n";
    std::cout << "vantrope-soak seed " << settings.seed << ": " << summary["gameHours"] << " game hours, "
              << lives.size() << " lives, " << inputs << " inputs, " << sceneChanges << " scene changes, "
              << faults.size() << " faults\n";
    for (const auto& fault : faults)
        std::cout << "  fault: " << fault.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    if (settings.save.empty()) std::filesystem::remove_all(save);
    return faults.empty() ? 0 : 1;
}
