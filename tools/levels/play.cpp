/*
 * Plays every pairing of a level range and a seed range, each in a forked child with a folder of
 * its own under the temporary directory. The child leaves its result there as one JSON line; the
 * parent waits for it, reads the line, removes the folder and starts the next play. Results are
 * stored by the play's index, which lets children end in any order while the output keeps its own.
 * The command line only records what to run; the work starts when the chosen command is called.
 */
#include "play.h"

#include "bot_play.h"
#include "engine/core/log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace levels {
namespace {

namespace fs = std::filesystem;

// The default is an empty range, as its last lies before its first.
struct Range {
    int first = 0, last = -1;
};

struct PlayOptions {
    std::string levels, seeds;
    // The library may answer 0 when it cannot tell the number of cores, hence the floor of 1.
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    std::string data;
    int moves = 0;  // 0: each level's own
};

struct Play {
    int level = 0, seed = 0;
};

// The whole text must be a number: an empty text, a leading blank or plus, anything left over and
// a value too big for an int all give nothing.
std::optional<int> whole(std::string_view text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A-B" or a single "A".
std::optional<Range> parseRange(const std::string& text) {
    // The first dash splits the text, so -5 has an empty first part and is refused, and 3--7 reads
    // its end as -7, which lies below its start.
    const std::size_t dash = text.find('-');
    const auto first = whole(std::string_view(text).substr(0, dash));
    const auto last = dash == std::string::npos ? first : whole(std::string_view(text).substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
    return Range{*first, *last};
}

/// Level N's file name: the first hundred carry the "_1" of their format.
std::string levelFile(int level) {
    constexpr int plainFilesFrom = 101;
    return "lv" + std::to_string(level) + (level < plainFilesFrom ? "_1" : "") + ".txt";
}

// The caller's folder wins only for the levels it holds. The shipped path is returned without a
// look at whether it exists, so opening it is the test.
fs::path levelPath(const fs::path& data, int level) {
    const fs::path relative = fs::path("Data") / "level" / levelFile(level);
    if (!data.empty() && fs::exists(data / relative)) return data / relative;
    return fs::path(VANTROPE_DATA_DIR) / relative;
}

/// A data folder of the play's own: `data`'s files with the level's moves set to `moves`. Answers an error text.
std::string writeMovedLevel(const fs::path& from, const fs::path& to, int level, int moves) {
    std::error_code failed;
    if (!from.empty()) fs::copy(from, to, fs::copy_options::recursive, failed);
    if (failed) return "could not copy " + from.string() + ": " + failed.message();
    const fs::path source = levelPath(from, level);
    std::ifstream in(source);
    if (!in) return "no level file " + source.string();
    // The ordered variant keeps the file's keys in the order they were read.
    nlohmann::ordered_json file;
    try {
        file = nlohmann::ordered_json::parse(in);
        // A file without an Objective throws here and becomes an error text, while a missing imove
        // is simply added.
        file.at("Objective")["imove"] = moves;
    } catch (const std::exception& error) {
        return source.string() + ": " + error.what();
    }
    const fs::path target = to / "Data" / "level" / levelFile(level);
    // A folder that cannot be made shows below, when the file in it cannot be opened.
    fs::create_directories(target.parent_path(), failed);
    std::ofstream out(target);
    out << file.dump();
    return out ? "" : "could not write " + target.string();
}

/// One play in a child process, which writes its JSON line into its folder.
pid_t startPlay(const Play& play, const fs::path& folder, const PlayOptions& options) {
    // This also makes the play's folder itself, which the copied data and result.json need.
    fs::create_directories(folder / "save");
    fs::path data = options.data.empty() ? fs::path() : fs::absolute(options.data);
    std::string problem;
    // The changed level is prepared before the fork. A problem does not stop the play from
    // starting; the child inherits the text and reports it like any other result.
    if (options.moves > 0) {
        problem = writeMovedLevel(data, folder / "data", play.level, options.moves);
        data = folder / "data";
    }
    // Text still in the buffers would be copied into the child and could come out twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    // The parent leaves here with the child's id, or with -1 when the fork failed, which launch
    // handles. Everything below runs in the child alone.
    if (child != 0) return child;
    // The game's own log lines would break the output; what matters of them goes into the result.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    PlayResult result;
    if (problem.empty()) {
        result = playLevel({.level = play.level, .seed = play.seed, .save = folder / "save", .data = data});
    } else {
        result = {.level = play.level, .seed = play.seed, .result = "error", .error = problem};
    }
    // The temporary stream closes at the end of this statement, so the line is on file before
    // _exit, which runs no destructors.
    std::ofstream(folder / "result.json") << result.json() << '\n';
    _exit(0);
}

/// The line a play left, or an error line when its process died without one.
std::string collect(const Play& play, const fs::path& folder, int status) {
    // The line counts before the exit status: a child that wrote its result and then died still
    // has its result taken.
    std::ifstream in(folder / "result.json");
    std::string line;
    if (in && std::getline(in, line) && !line.empty()) return line;
    PlayResult died{.level = play.level, .seed = play.seed, .result = "error"};
    died.error = WIFSIGNALED(status) ? "the play's process died of signal " + std::to_string(WTERMSIG(status))
                                     : "the play's process ended without a result";
    return died.json();
}

// Keeps up to the allowed number of children going and gathers their lines. A play's index in
// plays_ also names its folder and its slot in lines_.
class Runner {
public:
    Runner(std::vector<Play> plays, PlayOptions options) : plays_(std::move(plays)), options_(std::move(options)) {
        lines_.resize(plays_.size());
        // The process id keeps two runs at the same time out of each other's folders.
        root_ = fs::temp_directory_path() / ("vantrope-play-" + std::to_string(getpid()));
    }

    int run() {
        std::size_t next = 0;
        while (next < plays_.size() || !running_.empty()) {
            while (next < plays_.size() && int(running_.size()) < options_.jobs) launch(next++);
            // If no launch succeeded, nothing is running and this returns at once.
            awaitOne();
        }
        std::fprintf(stderr, "\n");
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        // A lost play is a proper outcome and does not count as a failure.
        return failures_ > 0 ? 1 : 0;
    }

private:
    fs::path folderOf(std::size_t index) const { return root_ / std::to_string(index); }

    void launch(std::size_t index) {
        const pid_t child = startPlay(plays_[index], folderOf(index), options_);
        if (child < 0) {
            // No child exists to wait for, so the play is finished here; otherwise its empty slot
            // would hold back all later lines.
            finish(index, PlayResult{.level = plays_[index].level,
                                     .seed = plays_[index].seed,
                                     .result = "error",
                                     .error = "could not start a process"}
                              .json());
            return;
        }
        running_[child] = index;
    }

    void awaitOne() {
        if (running_.empty()) return;
        int status = 0;
        // Takes whichever child ends first, not the oldest one.
        const pid_t child = waitpid(-1, &status, 0);
        const auto found = running_.find(child);
        if (found == running_.end()) return;
        const std::size_t index = found->second;
        running_.erase(found);
        // The result has to be read before the folder is removed below.
        finish(index, collect(plays_[index], folderOf(index), status));
        std::error_code ignored;
        fs::remove_all(folderOf(index), ignored);
    }

    // An empty slot means not finished yet, so the line must never be empty. If play 2 ends first
    // its line waits; once 0 and 1 are in, 1 and 2 go out together.
    void finish(std::size_t index, const std::string& line) {
        lines_[index] = line;
        ++done_;
        // With exceptions switched off, a broken line gives a value that is no object, and the
        // play counts as failed.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        const std::string result = parsed.is_object() ? parsed.value("result", "") : "";
        if (result == "won") ++wins_;
        if (result != "won" && result != "lost") ++failures_;
        // The lines go out in level and seed order, each as soon as all before it are in.
        while (printed_ < lines_.size() && !lines_[printed_].empty()) std::printf("%s\n", lines_[printed_++].c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "\rplays %zu/%zu, won %d, stalled or failed %d", done_, plays_.size(), wins_, failures_);
        std::fflush(stderr);
    }

    std::vector<Play> plays_;
    PlayOptions options_;
    fs::path root_;
    std::map<pid_t, std::size_t> running_;
    std::vector<std::string> lines_;
    // The number of lines printed is also the index of the next one due.
    std::size_t printed_ = 0, done_ = 0;
    int wins_ = 0, failures_ = 0;
};

int runPlay(const PlayOptions& options) {
    const auto levels = parseRange(options.levels), seeds = parseRange(options.seeds);
    if (!levels || !seeds) {
        engine::log::error("play: --levels and --seeds take a range A-B of whole numbers from 1, A at most B");
        return 2;
    }
    if (!options.data.empty() && !fs::is_directory(options.data)) {
        engine::log::error("play: no data folder {}", options.data);
        return 2;
    }
    std::vector<Play> plays;
    // Levels outside and seeds inside set the output order: levels 1-2 with seeds 1-3 put level 2,
    // seed 1 at index 3.
    for (int level = levels->first; level <= levels->last; ++level)
        for (int seed = seeds->first; seed <= seeds->last; ++seed) plays.push_back({level, seed});
    return Runner(std::move(plays), options).run();
}

}  // namespace

void addPlayCommand(CLI::App& app, Command& chosen) {
    // The parser writes into these options after this function has returned, so the callbacks
    // share ownership of them.
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play =
        app.add_subcommand("play", "The bot plays levels in the real game, undrawn, one JSON line a play.");
    play->add_option("--levels", options->levels, "The levels to play, A-B")->required();
    play->add_option("--seeds", options->seeds, "The seeds to play each level with, A-B")->required();
    play->add_option("--jobs", options->jobs, "Plays at once (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    play->add_option("--data", options->data, "A folder whose level files are played before the shipped ones");
    // The check applies to a given value only, so the default of 0 still means that the option was
    // left out.
    play->add_option("--moves", options->moves, "Play every level with this many moves instead of its own")
        ->check(CLI::Range(1, 999));
    play->callback([options, &chosen] { chosen = [options] { return runPlay(*options); }; });
}

}  // namespace levels
