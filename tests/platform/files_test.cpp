/*
 * Runs Files against a scratch folder on the real disk, covering line splitting, the round trip of
 * writing, reading and removing, and reported failures. Results are also checked from outside,
 * through the file system itself. The last test kills a writing process again and again to show
 * that a reader finds only whole files.
 */
#include "platform/files.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public test::PlatformTest {
protected:
    // Must be declared before `files`, which is built from its path and has to go first.
    test::TemporaryFolder scratch;
    Files files{scratch.path()};
};

TEST_F(FilesTest, SplitsLinesWhateverTheirEnds) {
    // A line feed ends a line and takes a carriage return just before it along; one elsewhere
    // stays in the text.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"\n\nthree\n", {"", "", "three"}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(splitLines(text), lines) << '"' << text << '"';
}

TEST_F(FilesTest, WritesReadsAndRemovesBelowTheDataFolder) {
    // Relative paths go below the data folder; absolute ones are left alone.
    EXPECT_EQ(files.resolve("Data/level/lv1.txt"), scratch / "Data/level/lv1.txt");
    EXPECT_EQ(files.resolve("/elsewhere/file"), fs::path("/elsewhere/file"));

    ASSERT_TRUE(files.createFolders("Data/level"));
    EXPECT_TRUE(files.exists("Data/level"));
    ASSERT_TRUE(files.writeAtomically("Data/level/lv1.txt", "first\r\nsecond\n"));
    EXPECT_EQ(files.readText("Data/level/lv1.txt"), "first\r\nsecond\n");
    EXPECT_EQ(files.readLines("Data/level/lv1.txt"), (std::vector<std::string>{"first", "second"}));

    ASSERT_TRUE(files.writeAtomically("Data/level/lv1.txt", "replaced"));
    EXPECT_EQ(files.readText("Data/level/lv1.txt"), "replaced");
    // Mode 0644 must also hold for a file that has been replaced.
    EXPECT_EQ(fs::status(scratch / "Data/level/lv1.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const auto names = std::distance(fs::directory_iterator(scratch / "Data/level"), fs::directory_iterator());
    EXPECT_EQ(names, 1) << "no temporary file is left behind";

    ASSERT_TRUE(files.remove("Data"));
    EXPECT_FALSE(files.exists("Data/level/lv1.txt"));
    EXPECT_TRUE(files.remove("Data")) << "removing what is gone succeeds";
}

TEST_F(FilesTest, FailuresAreReported) {
    EXPECT_EQ(files.readText("missing.txt"), std::nullopt);
    expectErrors("Cannot read");
    EXPECT_EQ(files.readLines("missing.txt"), std::nullopt);
    expectErrors("Cannot read");
    EXPECT_FALSE(files.writeAtomically("no such folder/file.txt", "text"));
    expectErrors("Cannot write");
    // A plain file stands where a parent folder would be needed, so the creation must fail.
    test::writeFile(scratch / "plain", "");
    EXPECT_FALSE(files.createFolders("plain/below"));
    expectErrors("Cannot create the folder");
}

// A writer killed at moments spread over its writes must leave the old file or the new one, never a mix.
TEST_F(FilesTest, AKilledWriteLeavesTheOldFileOrTheNew) {
    constexpr int rounds = 12;
    // 524288 bytes, long enough for a kill to land inside a write.
    constexpr std::size_t size = 512 << 10;
    // One letter repeated, so a mix of two writes shows as a second letter. In round 1 the child
    // alternates between 'B' and the character 30 places on.
    const auto contents = [](int round) { return std::string(size, char('A' + round)); };
    ASSERT_TRUE(files.writeAtomically("save.txt", contents(0)));
    for (int round = 1; round <= rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never goes on into the rest of the test.
            for (int again = 0;; ++again) files.writeAtomically("save.txt", contents(round + (again % 2) * 30));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        kill(child, SIGKILL);
        // The child must be gone before the file is read.
        waitpid(child, nullptr, 0);
        const auto text = test::readFile(scratch / "save.txt");
        // The letter itself is not checked: a child killed early may leave the file of an earlier
        // round.
        ASSERT_EQ(text.size(), size) << "round " << round;
        ASSERT_EQ(text.find_first_not_of(text.front()), std::string::npos) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
