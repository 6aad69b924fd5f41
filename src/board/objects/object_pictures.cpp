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
constexpr int strongestIce = 3;  // the barrier types 1 to 3 are ice
// The cages of two stages and one, the wooden box, the biscuits from iced to last, the doors' mouths.
constexpr std::array<const char*, 8> covers = {"X2", "X1", "box3", "bgdj3", "bgdj2", "bgdj1", "I", "O"};
constexpr int firstChain = 8;
constexpr std::array<const char*, 5> chainStages = {"SZ1", "SZ2", "SZ3", "SZ4", "SZB"};
constexpr std::array<float, 4> edgeTurns = {0, 180, 90, 270};  // up, down, left, right
constexpr std::array<const char*, 1> afterChains = {"S"};

std::string named(const char* sheet, const char* name) {
    return *name ? std::string(sheet) + name : std::string();
}

}  // namespace

std::string barrierPicture(int type) {
    if (type < 1 || type > int(barriers.size())) return {};
    return named("board/barriers/", barriers[std::size_t(type - 1)]);
}

std::string barrierGoalPicture(int type) {
    if (type >= 1 && type <= strongestIce) return "board/goals/ice";
    return barrierPicture(type);
}

CoverPicture coverPicture(int index) {
    const int chains = int(chainStages.size() * edgeTurns.size());
    if (index >= 0 && index < firstChain) return {named("board/covers/", covers[std::size_t(index)])};
    if (index >= firstChain && index < firstChain + chains) {
        const auto i = std::size_t(index - firstChain);
        return {named("board/covers/", chainStages[i / edgeTurns.size()]), edgeTurns[i % edgeTurns.size()]};
    }
    const int after = index - firstChain - chains;
    if (after >= 0 && after < int(afterChains.size())) return {named("board/covers/", afterChains[std::size_t(after)])};
    return {};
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
