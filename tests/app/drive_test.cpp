// vantrope-drive as a tool sees it: one command a line, one answer a line, and its exit code.
#include "drive_support.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

// Returns a path that does not exist yet: leftovers are deleted, but nothing is created. A test
// that needs the folder before the program starts must make it itself. The process id in the name
// keeps test processes running at the same time apart.
std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(Drive, AnswersEachCommandWithOneLineOfJson) {
    const auto run = test::drive({"state", "wait 2.5", "widgets", "get Nothing"});
    // Stops the test here on a wrong count, since the lines below index into the answers.
    ASSERT_EQ(run.answers.size(), 4u) << run.errors;
    EXPECT_EQ(run.answers[0]["scene"], "Looogo");
    EXPECT_TRUE(run.answers[0]["errors"].empty());
    EXPECT_TRUE(run.answers[1]["ok"]);
    EXPECT_FALSE(run.answers[2]["widgets"].empty());
    // A key that was never set answers null and is no failure: the exit code is still 0.
    EXPECT_TRUE(run.answers[3]["value"].is_null());
    EXPECT_EQ(run.exitCode, 0);
}

TEST(Drive, AFailedCommandAnswersWhyAndFailsTheRun) {
    // The three bad commands do not end the session. The last one still succeeds, yet the exit
    // code must remember the earlier failures.
    const auto run = test::drive({"fly away", "tap NoSuchButton", "wait x", "state"});
    ASSERT_EQ(run.answers.size(), 4u) << run.errors;
    EXPECT_THAT(run.answers[0]["error"].get<std::string>(), HasSubstr("unknown command fly"));
    EXPECT_THAT(run.answers[1]["error"].get<std::string>(), HasSubstr("no visible widget NoSuchButton"));
    EXPECT_THAT(run.answers[2]["error"].get<std::string>(), HasSubstr("not a number"));
    EXPECT_TRUE(run.answers[3]["ok"]);
    EXPECT_NE(run.exitCode, 0);
}

TEST(Drive, TapsOnlyWhatAPlayerCouldTouch) {
    // Passing options replaces the helper's default, so the seed is given again. A widget with
    // something in front is refused with the path of what covers it, while one that is not visible
    // counts as not found.
    const auto run = test::drive({"settle", "tap Play", "tap Panel/Close", "tap Pause", "tap Later"},
                                 "--seed 1 --data " SOURCE_DIR "/tests/app/data --scene KitShowcase");
    ASSERT_EQ(run.answers.size(), 5u) << run.errors;
    EXPECT_TRUE(run.answers[0]["ok"]) << run.answers[0];
    EXPECT_TRUE(run.answers[1]["ok"]) << run.answers[1];
    EXPECT_TRUE(run.answers[2]["ok"]) << run.answers[2];
    EXPECT_THAT(run.answers[3]["error"].get<std::string>(), HasSubstr("Pause is covered by Canvas/Panel/Cover"));
    EXPECT_THAT(run.answers[4]["error"].get<std::string>(), HasSubstr("no visible widget Later"));
}

TEST(Drive, SavedKeysOutliveTheProcess) {
    const auto save = freshFolder("drive-save");
    const std::string options = "--seed 1 --save " + save.string();
    // Covers a whole number, a string and a fraction. The commands reach the program through a
    // file, not the shell, so the quotes around normal arrive intact and mark a string.
    auto first = test::drive({"set DB_Gold 250", "set FB_Leveltype \"normal\"", "set Ratio 0.5"}, options);
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    // The helper returns only once its process has ended, so these values can come only from the
    // save folder.
    auto second = test::drive({"get DB_Gold", "get FB_Leveltype", "get Ratio"}, options);
    ASSERT_EQ(second.answers.size(), 3u) << second.errors;
    EXPECT_EQ(second.answers[0]["value"], 250);
    EXPECT_EQ(second.answers[1]["value"], "normal");
    EXPECT_EQ(second.answers[2]["value"], 0.5);
    std::filesystem::remove_all(save);
}

TEST(Drive, ASecondCopyOnTheSameSaveRefusesToStart) {
    const auto save = freshFolder("drive-lock");
    std::filesystem::create_directories(save);
    // The first copy holds the save while it waits for commands on a pipe that stays open.
    int feed[2];
    ASSERT_EQ(::pipe(feed), 0);
    const pid_t first = ::fork();
    // The child reads its commands from the pipe. It closes its own copy of the write end, or it
    // would never see the end of input. If the program cannot be started, _exit keeps the child
    // from running the rest of the test.
    if (first == 0) {
        ::dup2(feed[0], 0);
        ::close(feed[1]);
        ::execl(DRIVE, DRIVE, "--save", save.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(feed[0]);
    ASSERT_EQ(::write(feed[1], "state\n", 6), 6);
    // Nothing signals that the first copy has taken the save, so this pause gives it time to; a
    // second copy started too early could get there first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto second = test::drive({"state"}, "--save " + save.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.errors, HasSubstr("save"));
    ::close(feed[1]);
    // Closing the write end gives the first copy its end of input. Waiting for it to exit keeps
    // the folder from being deleted under a running process.
    int status = 0;
    ::waitpid(first, &status, 0);
    std::filesystem::remove_all(save);
}

TEST(Drive, DamagedSaveIsMovedAsideAndTheGameStarts) {
    const auto save = freshFolder("drive-damaged");
    std::filesystem::create_directories(save);
    {
        std::FILE* file = std::fopen((save / "preferences.db").c_str(), "w");
        std::fputs("this is not a database, only words where one should be", file);
        std::fclose(file);
    }
    const auto run = test::drive({"set DB_Gold 5", "get DB_Gold"}, "--save " + save.string());
    ASSERT_EQ(run.answers.size(), 2u) << run.errors;
    // Reading 5 back shows that a working store took the damaged file's place.
    EXPECT_EQ(run.answers[1]["value"], 5);
    // Matches by prefix, so whatever follows it in the name does not matter; one start must leave
    // exactly one copy.
    int asideCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save))
        if (entry.path().filename().string().starts_with("preferences.db.damaged")) ++asideCopies;
    EXPECT_EQ(asideCopies, 1);
    EXPECT_THAT(run.errors, HasSubstr("preferences.db"));
    std::filesystem::remove_all(save);
}

}  // namespace
