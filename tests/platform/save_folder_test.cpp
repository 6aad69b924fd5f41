/*
 * Checks where SaveFolder places the saves and that a folder has one holder at a time. The
 * location tests change HOME and XDG_DATA_HOME for a scope and call resolve, while the lock tests
 * call open and try to get in again from a child process and from this one. The lock lives as long
 * as the object returned by open, so scopes, moves and resets decide when the next open may
 * succeed.
 */
#include "platform/save_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include "support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;

class SaveFolderTest : public test::PlatformTest {
protected:
    test::TemporaryFolder scratch;
};

TEST_F(SaveFolderTest, ResolvesTheChosenFolderThenTheDataHomeThenTheHome) {
    ScopedVariable home("HOME", "/home/player");
    {
        ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
        // A folder given by the caller wins even while both variables are set.
        EXPECT_EQ(SaveFolder::resolve("/saves/here"), fs::path("/saves/here"));
        EXPECT_EQ(SaveFolder::resolve("relative"), fs::current_path() / "relative");
        EXPECT_EQ(SaveFolder::resolve(), fs::path("/data/home/vantrope"));
    }
    {
        // A relative value does not count, and the result is the same as with the variable unset
        // below.
        ScopedVariable dataHome("XDG_DATA_HOME", "not/absolute");
        EXPECT_EQ(SaveFolder::resolve(), fs::path("/home/player/.local/share/vantrope"));
    }
    ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(SaveFolder::resolve(), fs::path("/home/player/.local/share/vantrope"));
}

TEST_F(SaveFolderTest, CreatesTheFolderAndRefusesASecondHolder) {
    // Neither level exists yet, so open has to create both.
    const auto path = scratch / "deep" / "saves";
    auto first = SaveFolder::open(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::is_directory(path));

    // Another copy of the game, in a process of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports by exit code, with 0 for the expected refusal. _exit skips destructors,
    // which would otherwise delete the parent's scratch folder.
    if (child == 0) _exit(SaveFolder::open(path) ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy must be refused";

    // And a second open in this process is refused as well, with a message that says why.
    EXPECT_FALSE(SaveFolder::open(path));
    const auto errors = expectErrors("Another copy of the game");
    EXPECT_NE(errors.front().find("process " + std::to_string(getpid())), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find(path.string()), std::string::npos);

    // Moving the lock keeps it; releasing it lets the next copy in.
    auto moved = std::move(*first);
    // Destroys the moved-from object, which must not release the lock that moved now holds.
    first.reset();
    EXPECT_FALSE(SaveFolder::open(path));
    expectErrors("Another copy of the game");
    { auto gone = std::move(moved); }
    EXPECT_TRUE(SaveFolder::open(path));
}

TEST_F(SaveFolderTest, AFolderThatCannotBeMadeIsReported) {
    test::writeFile(scratch / "a file", "");
    EXPECT_FALSE(SaveFolder::open(scratch / "a file" / "saves"));
    expectErrors("Cannot create the save folder");
}

TEST_F(SaveFolderTest, ATemporaryFolderIsLockedAndRemovedAfterUse) {
    fs::path path;
    {
        auto folder = SaveFolder::openTemporary();
        ASSERT_TRUE(folder);
        path = folder->path();
        EXPECT_TRUE(fs::is_directory(path));
        // Gives the folder some contents, so that its removal is shown to work on one that is not
        // empty.
        test::writeFile(path / "preferences.db", "x");
        EXPECT_FALSE(SaveFolder::open(path));
        expectErrors("Another copy of the game");
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace platform
