#include "board/objects/object_pictures.h"

#include <array>

namespace board {
namespace {

// Ice in three strengths, cookies in three, and the laid floor; 4 and 8 are free.
constexpr std::array<const char*, 9> barriers = {"ice1", "ice2", "ice3", "", "CO1", "CO2", "CO3", "", "PDB"};
// The shapes, each in its stacking, and the goal's own picture at 12.
constexpr std::array<const char*, 12> iceCreams = {"cream1",  "cream2v", "cream2h",  "cream4",   "cream6v", "cream6h",
                                                   "cream8v", "cream8h", "cream12v", "cream12h", "cream1",  "icon"};
constexpr int iceGoalFallback = 12;

std::string named(const char* sheet, const char* name) {
    return *name ? std::string(sheet) + name : std::string();
}

}  // namespace

std::string barrierPicture(int type) {
    if (type < 1 || type > int(barriers.size())) return {};
    return named("board/barriers/", barriers[std::size_t(type - 1)]);
}

std::string icePicture(int resType) {
    if (resType < 1 || resType > int(iceCreams.size())) return {};
    return named("board/icecream/", iceCreams[std::size_t(resType - 1)]);
}

std::string iceGoalPicture(int resType) {
    const std::string own = resType >= 12 && resType <= 22 ? icePicture(resType) : std::string();
    return own.empty() ? icePicture(iceGoalFallback) : own;
}

}  // namespace board
