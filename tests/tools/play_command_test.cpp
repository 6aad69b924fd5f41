// The play command as the lead runs it: its lines, its options, and a play of every level that exists.
#include "board_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

struct Output {
    std::vector<json> lines;
    int exitCode = -1;
};

Output runTool(const std::string& arguments) {
    Output out;
    const std::string command = std::string(LEVEL_TOOL) + " play " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    std::string text;
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.lines.push_back(json::parse(text.substr(start, end - start)));
    return out;
}

// Out of moves, the bot declines the continue offer and the play ends lost; --moves sets the moves and --data
// gives the level; the lines come in level and seed order with their keys in a fixed order.
TEST(PlayCommand, PlaysAGivenLevelWithTheMovesAskedAndEndsLostWithoutContinue) {
    test::TextLevel level;
    level.rows = {"????????", "????????", "????????", "????????", "????????", "????????", "????????", "????????"};
    level.goals = R"([{"A": 500}])";  // out of reach
    const auto data = test::writeLevel(level, "play-lost");
    const Output out = runTool("--levels 1-1 --seeds 3-4 --jobs 2 --moves 4 --data " + data.string());
    EXPECT_EQ(out.exitCode, 0);
    ASSERT_EQ(out.lines.size(), 2u);
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const json& line = out.lines[i];
        std::vector<std::string> keys;
        for (const auto& item : line.items()) keys.push_back(item.key());
        EXPECT_THAT(keys, testing::ElementsAre("level", "seed", "result", "moves_left", "score", "stars",
                                               "game_seconds", "moves_used", "goal_score"));
        EXPECT_EQ(line["seed"], 3 + int(i));
        EXPECT_EQ(line["result"], "lost") << line.dump();
        EXPECT_EQ(line["moves_used"], 4) << line.dump();
        EXPECT_EQ(line["moves_left"], 0);
        EXPECT_GT(line["score"].get<int>(), 0);
        EXPECT_GT(line["game_seconds"].get<double>(), 0);
    }
    std::filesystem::remove_all(data);
}

// A bad range or folder is refused before any play; a level without a file is an error of its play.
TEST(PlayCommand, RefusesBadOptionsAndReportsAMissingLevel) {
    EXPECT_EQ(runTool("--levels 5-2 --seeds 1-1").exitCode, 2);
    EXPECT_EQ(runTool("--levels 1-1 --seeds 1-1 --data /nonexistent-folder").exitCode, 2);
    for (const char* moves : {"", " --moves 5"}) {
        const Output missing = runTool(std::string("--levels 9999-9999 --seeds 1-1") + moves);
        EXPECT_EQ(missing.exitCode, 1);
        ASSERT_EQ(missing.lines.size(), 1u);
        EXPECT_EQ(missing.lines[0]["result"], "error");
        EXPECT_FALSE(missing.lines[0].value("error", "").empty());
    }
}

/// The highest level N for which levels 1 to N all have their files.
int levelsPresent() {
    int level = 0;
    while (std::filesystem::exists(std::filesystem::path(LEVEL_DIR) /
                                   ("lv" + std::to_string(level + 1) + (level + 1 <= 100 ? "_1" : "") + ".txt")))
        ++level;
    return level;
}

// Every level is played once (every 25th under the sanitizers): a loss is the bot's, a stall or an error the game's.
TEST(PlayCommand, EveryLevelPlaysToAnEndWithoutStallOrError) {
    const int last = levelsPresent();
    ASSERT_GE(last, 15);
    std::vector<json> lines;
    if (SANITIZED) {
        for (int level = 1; level <= last; level += 25) {
            const Output out =
                runTool("--levels " + std::to_string(level) + "-" + std::to_string(level) + " --seeds 1-1");
            lines.insert(lines.end(), out.lines.begin(), out.lines.end());
        }
    } else {
        lines = runTool("--levels 1-" + std::to_string(last) + " --seeds 1-1").lines;
    }
    EXPECT_EQ(int(lines.size()), SANITIZED ? (last + 24) / 25 : last);
    for (const json& line : lines) {
        const std::string result = line.value("result", "");
        EXPECT_TRUE(result == "won" || result == "lost") << line.dump();
    }
}

}  // namespace
