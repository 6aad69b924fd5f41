// The window on a real display, driven by X events from outside; and the program's one line without a display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the command could not be started or did not exit by itself, which no
// real exit status can equal.
struct Ran {
    int status = -1;
    std::string output;
};

// Standard error is joined to the output, so messages printed there are seen by the tests too. A
// line longer than the buffer arrives in pieces, which the appending joins again.
Ran runCommand(const std::string& command) {
    Ran ran;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), int(chunk.size()), pipe)) ran.output += chunk.data();
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// Keeps spaces and other special characters from the shell; the path itself must not contain a
// single quote.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// This test binary's own path: started again with `--window`, it becomes the window program.
const fs::path self = fs::read_symlink("/proc/self/exe");
// With this exit status the script asks for the test to be skipped, not failed.
constexpr int skipped = 77;

TEST(Window, OpensTakesClicksThroughTheLetterboxResizesAndQuitsCleanly) {
    const fs::path folder = self.parent_path() / "window_test";
    fs::create_directories(folder);
    const Ran ran = runCommand("bash " + quoted(fs::path(SOURCE_DIR) / "tests/engine/host/window_test.sh") + " " +
                               quoted(self) + " " + quoted(folder));
    if (ran.status == skipped) GTEST_SKIP() << ran.output;
    EXPECT_EQ(ran.status, 0) << ran.output;
    EXPECT_THAT(ran.output, ::testing::HasSubstr("passed"));
    EXPECT_TRUE(fs::exists(folder / "window.png")) << "the first frame, captured from the window";
}

TEST(Window, WithNoDisplaySaysSoInOneLineAndFails) {
    // The variables are removed for the child only. A driver named in the environment, such as the
    // dummy one, would open without a display and spoil the check.
    const Ran ran = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + quoted(self) + " --window");
    EXPECT_NE(ran.status, 0);
    EXPECT_EQ(std::count(ran.output.begin(), ran.output.end(), '\n'), 1) << ran.output;
    EXPECT_THAT(ran.output, ::testing::HasSubstr("no display")) << ran.output;
}

}  // namespace
