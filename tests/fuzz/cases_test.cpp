// The inputs that the fuzzers found faults with, and a few that stand for the shipped files, fed through the same
// entries as the fuzzers. A case's name ends in ".taken" or ".refused": what the game must now make of it.
#include "entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Feeds every case of `folder`, in name order, and checks what became of each.
void feedCases(const std::string& folder, Outcome (*entry)(std::string_view)) {
    std::vector<fs::path> cases;
    for (const auto& file : fs::directory_iterator(fs::path(CASES_DIR) / folder)) cases.push_back(file.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_FALSE(cases.empty()) << "no cases in " << folder;
    for (const fs::path& file : cases) {
        const std::string expected = file.extension().string();
        ASSERT_TRUE(expected == ".taken" || expected == ".refused") << file << " names no outcome";
        Outcome outcome{};
        EXPECT_NO_THROW(outcome = entry(bytesOf(file))) << file;
        EXPECT_EQ(outcome, expected == ".taken" ? Outcome::taken : Outcome::refused) << file;
    }
}

TEST(FuzzCases, LevelFiles) {
    feedCases("level", feedLevel);
}
TEST(FuzzCases, Tables) {
    feedCases("table", feedTable);
}
TEST(FuzzCases, TutorialScripts) {
    feedCases("guide", feedGuide);
}
TEST(FuzzCases, HouseAdList) {
    feedCases("promotion", feedPromotionList);
}
TEST(FuzzCases, SavedValues) {
    feedCases("save", feedSave);
}
TEST(FuzzCases, NativeMessages) {
    feedCases("messages", feedNativeMessages);
}

}  // namespace
}  // namespace fuzz
