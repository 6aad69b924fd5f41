// `vantrope-levels check` run as a level designer runs it: each bad fixture fails, naming its file and the cell or
// key at fault, and a sound board that only slides, a door and a gap feed passes.
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun check(const std::string& arguments) {
    const std::string command = std::string(LEVEL_TOOL) + " check " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string fixture(const std::string& name) {
    return std::string(FIXTURES) + "/check/" + name;
}

struct BadLevel {
    const char* file;
    const char* fault;  // the line the check prints for it, after the file's name
};

TEST(LevelCheck, EachBadLevelFailsNamingItsFileAndTheCellOrKey) {
    const BadLevel bad[] = {
        {"colour_never_dropped.txt", "\"Objective.target.E\" is a colour that \"gemSpawnChance\" never drops"},
        {"ice_goal_too_large.txt", "\"Objective.target.BI1\" asks for 5 but the board has only 2 to count"},
        {"walled_cell.txt", "board.sub[5][0] is never fed"},
        {"tiger_level.txt", "\"Objective.levelTpye\" is a boss level"},
        {"cake_without_exit.txt", "\"Objective.target.DG\" asks for cakes, but no cell of board.top is an exit"},
        {"cover_as_goal.txt", "\"Objective.target.Z\" is a cover"},
    };
    for (const BadLevel& level : bad) {
        SCOPED_TRACE(level.file);
        const ToolRun run = check(fixture(level.file));
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.out, testing::HasSubstr(std::string(level.file) + ": " + level.fault));
        EXPECT_THAT(run.out, testing::HasSubstr("1 of 1 level files failed"));
    }
}

TEST(LevelCheck, OnlyTheWalledCellIsNamed) {
    // The cell beside the walled one is fed by a slide from its right, and the rest from the top.
    const ToolRun run = check(fixture("walled_cell.txt"));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("board.sub[5][1]")));
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
}

TEST(LevelCheck, ASoundLevelFedBySlidesADoorAndAGapPasses) {
    const ToolRun run = check(fixture("sound_feeds.txt"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, testing::HasSubstr("1 level files checked"));
}

TEST(LevelCheck, AFileThatIsNoLevelIsRefusedByTheLoader) {
    const ToolRun run = check(std::string(FIXTURES) + "/../CMakeLists.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, testing::HasSubstr("CMakeLists.txt: not a level file"));
}

TEST(LevelCheck, TheWholeFolderNamesMissingLevelsWrongNamesAndFilesNeverRead) {
    const ToolRun run = check("--data " + std::string(FIXTURES) + "/campaign");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, testing::HasSubstr("lv2_1.txt: is missing: level 2 has no file"));
    EXPECT_THAT(run.out, testing::HasSubstr("lv3_1.txt: \"name\" is \"3\", not its file's \"3_1\""));
    EXPECT_THAT(run.out, testing::HasSubstr("lv102_1.txt: is never read: the game reads level 102 from lv102.txt"));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("lv1_1.txt")));
    EXPECT_THAT(run.out, testing::HasSubstr("0 of 3 level files failed, and the campaign has 3 faults"));
}

}  // namespace
