/*
 * Checks the preference store against real files: typed values across a reopen, erasing, and
 * commits that are killed, blocked or short of space. Changes are visible to reads at once but
 * stay pending, with dirty() true, until commit() or the destructor writes them. Many tests
 * therefore close a store by ending its scope and open a second one on the same file to see what
 * really landed. The harsher tests fork a child, damage the file or lower a process limit, and
 * then check that old data, new data or a fresh store is found, never a mixture.
 */
#include "platform/preferences.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;

class PreferencesTest : public test::PlatformTest {
protected:
    TemporaryFolder folder;
    // Uses folder in its initialiser, so it must be declared after it.
    fs::path file = folder / "preferences.db";

    /// The files beside the store whose names mark them as moved aside.
    std::vector<fs::path> filesMovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const auto name = entry.path().filename().string();
            // The -wal and -shm companions of a moved store carry the same mark; skipping them
            // leaves one entry per damaged store.
            if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        // Directory order is unspecified. The damage test matches these by index with the order in
        // which they were moved aside, so the names have to sort in that order.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PreferencesTest, KeepsEachTypeAcrossAReopen) {
    using namespace std::string_literals;
    // The s suffix builds the string from the literal's full length; a plain C string would end at
    // the \0 and the test would lose its point.
    const auto awkwardText = "line one\nline two, \"quoted\", 中文, with a \0 inside"s;
    {
        Preferences preferences(file);
        EXPECT_FALSE(preferences.dirty());
        preferences.setInt("DB_LevelStar_12", 3);
        // Needs more than 32 bits, so a store that narrowed integers would fail here. The cast
        // comes before the shift for the same reason.
        preferences.setInt("big", std::int64_t(1) << 40);
        // 0.25 is exact in binary, so the comparison after the reopen can be for equality.
        preferences.setFloat("volume", 0.25);
        preferences.setString("DB_language", "French");
        preferences.setString("awkward", awkwardText);
        preferences.setString("empty", "");
        EXPECT_TRUE(preferences.dirty());
        ASSERT_TRUE(preferences.commit());
        EXPECT_FALSE(preferences.dirty());
    }
    Preferences reopened(file);
    EXPECT_EQ(reopened.getInt("DB_LevelStar_12"), 3);
    EXPECT_EQ(reopened.getInt("big"), std::int64_t(1) << 40);
    EXPECT_EQ(reopened.getFloat("volume"), 0.25);
    EXPECT_EQ(reopened.getString("DB_language"), "French");
    EXPECT_EQ(reopened.getString("awkward"), awkwardText);
    EXPECT_TRUE(reopened.has("empty"));
    // A stored empty text counts as present and must win over the fallback.
    EXPECT_EQ(reopened.getString("empty", "fallback"), "");
    // Keys come back in byte order, where capitals sort before small letters: "DB_LevelStar_12"
    // precedes "DB_language".
    EXPECT_EQ(reopened.keys(),
              (std::vector<std::string>{"DB_LevelStar_12", "DB_language", "awkward", "big", "empty", "volume"}));
    EXPECT_EQ(reopened.find("volume"), PreferenceValue(0.25));
    EXPECT_EQ(reopened.find("missing"), std::nullopt);
}

TEST_F(PreferencesTest, AMissingKeyOrAnotherTypeGivesTheDefault) {
    Preferences preferences(file);
    preferences.setInt("count", 7);
    preferences.setFloat("ratio", 1.5);
    preferences.setString("name", "Toffee");

    EXPECT_EQ(preferences.getInt("missing", -1), -1);
    // No conversion between number types: an integer read as a float gives the default, and so
    // does the reverse two lines down.
    EXPECT_EQ(preferences.getFloat("count", -1), -1);
    EXPECT_EQ(preferences.getString("count", "none"), "none");
    EXPECT_EQ(preferences.getInt("ratio", -1), -1);
    EXPECT_EQ(preferences.getInt("name", -1), -1);

    // Writing another type replaces the key's type.
    preferences.setString("count", "seven");
    EXPECT_EQ(preferences.getInt("count", -1), -1);
    EXPECT_EQ(preferences.getString("count"), "seven");
    preferences.set("ratio", PreferenceValue(std::int64_t(2)));
    EXPECT_EQ(preferences.getInt("ratio"), 2);
}

TEST_F(PreferencesTest, ErasingLandsOnDiskAndUnchangedWritesCostNothing) {
    {
        Preferences preferences(file);
        for (const auto* key : {"a", "b", "c"}) preferences.setInt(key, 1);
        ASSERT_TRUE(preferences.commit());
        preferences.setInt("a", 1);
        EXPECT_FALSE(preferences.dirty()) << "writing the value a key already holds changes nothing";
        preferences.erase("b");
        // Erasing an unknown key must be harmless.
        preferences.erase("never there");
        ASSERT_TRUE(preferences.commit());
    }
    {
        Preferences preferences(file);
        EXPECT_EQ(preferences.keys(), (std::vector<std::string>{"a", "c"}));
        preferences.eraseAll();
        preferences.setInt("after", 2);  // a write after the wipe survives it
        // Read before the commit, so the pending wipe and the write after it must already show in
        // this order.
        EXPECT_EQ(preferences.keys(), std::vector<std::string>{"after"});
        ASSERT_TRUE(preferences.commit());
    }
    Preferences preferences(file);
    EXPECT_EQ(preferences.keys(), std::vector<std::string>{"after"});
}

TEST_F(PreferencesTest, ClosingCommitsWhatIsPending) {
    // The temporary is destroyed at the end of this statement, and its destructor does the commit
    // that the next line reads back.
    Preferences(file).setInt("DB_FirstLogin", 1);
    EXPECT_EQ(Preferences(file).getInt("DB_FirstLogin"), 1);
}

// A child process writes a new generation of every key and is killed at a moment spread over its commit. Whatever
// the moment, the file must then hold one generation for every key: the old one or the new one.
TEST_F(PreferencesTest, AKilledCommitLeavesAllOrNothing) {
    // 400 values of about 200 bytes make a commit of some 80 KB, long enough for a kill to fall
    // inside it.
    constexpr int keyCount = 400;
    constexpr int rounds = 30;
    const auto key = [](int i) { return "DB_Key_" + std::to_string(i); };
    // The round is written before the colon, so a value tells which commit it came from: value(7,
    // 27) is "7:" followed by 200 times 'b'.
    const auto value = [](int round, int i) {
        return std::to_string(round) + ":" + std::string(200, char('a' + i % 26));
    };
    const auto generationOf = [](const std::string& text) { return std::stoi(text.substr(0, text.find(':'))); };

    // Time one commit of that size, so that the kills can be spread over the length of one.
    auto commitTime = std::chrono::microseconds(0);
    {
        Preferences preferences(folder / "timing.db");
        for (int i = 0; i < keyCount; ++i) preferences.setString(key(i), value(0, i));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(preferences.commit());
        commitTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }

    // lastOnDisk is the generation found after the previous round; 0 stands for a store with no
    // commit yet.
    int lastOnDisk = 0, landed = 0, lost = 0;
    for (int round = 1; round <= rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // Opened after the fork, so the child does not share an open store with the parent.
            // The parent's own check store is closed at the end of each round.
            Preferences preferences(file);
            for (int i = 0; i < keyCount; ++i) preferences.setString(key(i), value(round, i));
            // Sent just before the commit, so that the parent's delay is measured from there and
            // not from the slower setup.
            if (write(pipeEnds[1], "s", 1) != 1) _exit(1);
            const bool committed = preferences.commit();
            if (write(pipeEnds[1], committed ? "c" : "f", 1) != 1) _exit(1);
            for (;;) pause();  // never reaches the destructor: the only way out is the kill
        }
        // The parent must give up its write end, or the read after the child's death would wait
        // for ever instead of meeting the end of the pipe.
        close(pipeEnds[1]);
        char note = 0;
        ASSERT_EQ(read(pipeEnds[0], &note, 1), 1);
        // The last round waits for the commit, so that at least one surely lands.
        if (round == rounds) {
            ASSERT_EQ(read(pipeEnds[0], &note, 1), 1);
        }
        // The delay grows from 0 in round 1 through one commit time in round 11 to 2.9 commit
        // times in round 30, so kills fall before, during and after the commit.
        std::this_thread::sleep_for(commitTime * 3 * (round - 1) / rounds);
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped, its files are closed and its last note, if it wrote one, is in
        // the pipe.
        waitpid(child, &status, 0);
        // Gives 1 if the child's second note was sent before the kill and 0 at the end of the
        // pipe. In the last round the note has already been read, hence the first test.
        const bool reportedDone = note == 'c' || read(pipeEnds[0], &note, 1) == 1;
        close(pipeEnds[0]);
        ASSERT_NE(note, 'f') << "the child's commit failed";

        Preferences check(file);
        // A missing key reads as "0:", which turns into generation 0. Every key must then be
        // missing, and the loop expects empty texts.
        const int generation = generationOf(check.getString(key(0), "0:"));
        for (int i = 0; i < keyCount; ++i) {
            ASSERT_EQ(check.getString(key(i)), generation == 0 ? "" : value(generation, i))
                << "round " << round << ", key " << i;
        }
        // Both outcomes are allowed, because the kill may fall after the data landed but before
        // the child could report it. Only a reported commit is bound to the new generation.
        ASSERT_TRUE(generation == round || generation == lastOnDisk) << "round " << round << " found " << generation;
        if (reportedDone) {
            ASSERT_EQ(generation, round) << "a commit that returned must be on disk";
        }
        (generation == round ? landed : lost) += 1;
        lastOnDisk = generation;
    }
    EXPECT_GT(landed, 0);
    RecordProperty("commit_us", int(commitTime.count()));
    RecordProperty("landed", landed);
    RecordProperty("lost", lost);
    std::cout << "commit " << commitTime.count() << " us; " << landed << " commits landed whole, " << lost
              << " were cut off and left nothing\n";
}

// One way to spoil a store: a label for the failure trace, and a function that leaves the damaged
// thing at the given path.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

void writeBytes(const fs::path& file, std::size_t offset, const std::string& bytes) {
    // Opening for reading as well as writing keeps the existing contents; with out alone the file
    // would be emptied first.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(std::streamoff(offset));
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

/// A store big enough to span several pages.
void makeStore(const fs::path& file) {
    // There is no explicit commit: the destructor writes the values, so the file is complete and
    // closed when the function returns.
    Preferences preferences(file);
    for (int i = 0; i < 300; ++i) preferences.setString("key" + std::to_string(i), std::string(100, 'x'));
}

const Damage damages[] = {
    {"not a database", [](const fs::path& file) { test::writeFile(file, std::string(4096, 'z')); }},
    {"a page overwritten",
     [](const fs::path& file) {
         makeStore(file);
         // The first 4096 bytes stay intact, so the start of the file still looks like a proper
         // store.
         writeBytes(file, 4096, std::string(4096, '\x5a'));
     }},
    {"cut short",
     [](const fs::path& file) {
         makeStore(file);
         // 6000 is one block of 4096 bytes and part of the next, so the file ends in the middle of
         // a page.
         fs::resize_file(file, 6000);
     }},
    {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }},
};

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Clears what the previous kind of damage moved aside, so that the count of two below
        // belongs to this kind alone.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());

        // Twice in the same second: the second file moved aside must not overwrite the first.
        std::vector<std::string> damagedBytes;
        for (int time = 0; time < 2; ++time) {
            // In the second pass the healthy store of the first is in the way. It is removed with
            // its companions, so that the damage starts from a free path.
            for (const auto* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
            damage.apply(file);
            // Recorded before the store is opened, since opening moves the file. A folder has no
            // bytes and is noted as an empty text.
            damagedBytes.push_back(fs::is_regular_file(file) ? test::readFile(file) : "");
            Preferences preferences(file);
            const auto errors = expectErrors("damaged");
            EXPECT_NE(errors.front().find(file.string()), std::string::npos) << "the message names the file";
            EXPECT_TRUE(preferences.keys().empty());
            preferences.setInt("fresh", 1);
            EXPECT_TRUE(preferences.commit());
        }
        // Opens the replacement once more; a further damage message here would fail the test in
        // TearDown.
        EXPECT_EQ(Preferences(file).getInt("fresh"), 1);

        const auto aside = filesMovedAside();
        ASSERT_EQ(aside.size(), 2u);
        for (std::size_t i = 0; i < aside.size(); ++i) {
            if (fs::is_regular_file(aside[i])) {
                // The damaged file must be kept byte for byte.
                EXPECT_EQ(test::readFile(aside[i]), damagedBytes[i]);
            }
        }
    }
}

TEST_F(PreferencesTest, AStoreThatCannotBeCreatedReportsEveryCommit) {
    // A plain file stands where the parent folder would be, so the store's path can never be
    // created.
    test::writeFile(folder / "not a folder", "");
    {
        Preferences preferences(folder / "not a folder" / "preferences.db");
        expectErrors("Cannot open the saved game");

        preferences.setInt("gold", 10);
        EXPECT_EQ(preferences.getInt("gold"), 10) << "the game plays on from memory";
        EXPECT_FALSE(preferences.commit());
        expectErrors("Cannot open the saved game");
        EXPECT_TRUE(preferences.dirty());
        // A failed commit must neither drop the changes nor go quiet: the next one tries again and
        // logs its own error.
        EXPECT_FALSE(preferences.commit());
        expectErrors("Cannot open the saved game");
    }
    expectErrors("Cannot open the saved game");  // the last try, on closing
}

// A full disk, made with the file size limit: the commit fails, nothing of it reaches the file, and the same
// changes land once there is room again.
TEST_F(PreferencesTest, AFullDiskFailsTheCommitAndKeepsTheChangesForTheNext) {
    Preferences preferences(file);
    preferences.setInt("gold", 5);
    ASSERT_TRUE(preferences.commit());

    preferences.setInt("gold", 500);
    preferences.setString("log", std::string(1 << 20, 'g'));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default, passing the file size limit kills the process with this signal. Ignored, it lets
    // the write fail with an error that commit can report.
    const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Lowers just the soft limit, which a process may raise again up to the hard one. 64 KiB is
    // far below the 1 MiB text set above.
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is kept and checked later, so that the limit and the signal are restored before
    // an assertion can print or leave the test.
    const bool committed = preferences.commit();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(committed);
    expectErrors("Cannot save the game");
    EXPECT_TRUE(preferences.dirty());
    {
        Preferences other(file);
        EXPECT_EQ(other.getInt("gold"), 5) << "none of the failed commit is on disk";
        EXPECT_FALSE(other.has("log"));
    }
    // Nothing is set again: the same object still holds the failed changes and must write them
    // now.
    ASSERT_TRUE(preferences.commit());
    Preferences other(file);
    EXPECT_EQ(other.getInt("gold"), 500);
    EXPECT_EQ(other.getString("log").size(), std::size_t(1) << 20);
}

}  // namespace
}  // namespace platform
