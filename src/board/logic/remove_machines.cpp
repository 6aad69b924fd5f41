// What the board's objects of the piece grid do beside a removal, and where jelly may go.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "foundation/table.h"

namespace board {
namespace {

constexpr int wheelType = 46;
constexpr int machineType = 41;
constexpr int candyLauncherType = 43;
constexpr int firstSpecialLauncherType = 55;
constexpr int lastSpecialLauncherType = 57;

// The colour letter of a removed piece as the machine collects it: a colour-changing candy counts as its colour.
std::string collectedLetter(const std::string& key) {
    if (key.size() == 3 && key[1] == '_' && key[2] == 'B') return key.substr(0, 1);
    return key;
}

}  // namespace

bool RemoveControlle::machineReaction(CandyObj& neighbour, const CandyObj& removed) {
    const int type = neighbour.objRow().integer("type");
    if (type == wheelType) neighbour.qingPing(0);
    if (type == machineType) neighbour.AddCandyFM(collectedLetter(removed.candy.Key));
    if (type == candyLauncherType) {
        neighbour.AddCandyFSQ();
        return true;
    }
    if (type >= firstSpecialLauncherType && type <= lastSpecialLauncherType) {
        neighbour.AddJNFSQ();
        return true;
    }
    return false;
}

bool RemoveControlle::CheckCanJelly(int row, int col) const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    const CandyObj* piece = spawner ? spawner->at(row, col) : nullptr;
    return piece && piece->candy.skillType == SkillType::NONE && piece->coverKey().empty();
}

}  // namespace board
