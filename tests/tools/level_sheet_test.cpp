// `vantrope-levels sheet` draws the boards of a range of levels into one PNG, a tile and its number for each.
#include <gmock/gmock.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::uint32_t bigEndian(const unsigned char* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

TEST(LevelSheet, TwoLevelsSideBySideMakeOneRowOfTiles) {
    const auto out = std::filesystem::temp_directory_path() / ("sheet-test-" + std::to_string(getpid()) + ".png");
    const std::string command = std::string(LEVEL_TOOL) + " sheet --levels 7-8 --columns 4 --jobs 2 --out " +
                                out.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream png(out, std::ios::binary);
    unsigned char header[24] = {};
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(header), sizeof header));
    // Two tiles of 180 with gaps of 6 (the columns shrink to the levels), one row with its label strip.
    EXPECT_EQ(bigEndian(header + 16), 6u + 2 * 186);
    EXPECT_EQ(bigEndian(header + 20), 6u + 180 + 28 + 6);
    std::filesystem::remove(out);
}

TEST(LevelSheet, ARangeThatIsNoRangeIsRefused) {
    const std::string command = std::string(LEVEL_TOOL) + " sheet --levels 9-3 --out /dev/null > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
