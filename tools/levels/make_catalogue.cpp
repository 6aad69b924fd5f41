/*
 * Maps the keys found in level files to the campaign's obstacles, and goal keys to a level kind
 * from 1 to 9. One constant table holds the obstacles: callers get a view of it, or a pointer to a
 * row looked up by name, so they own nothing and must be ready for null. A whole goal list is
 * reduced to one kind by sorting its keys one at a time.
 */
#include "make_catalogue.h"

#include <array>
#include <set>

namespace levels {
namespace {

// Rows stand in rising order of first level. The names are matched as text by the lookups below
// and by the composer's own lists, so a rename has to be made there too. The size is written out,
// so a new row means raising it.
constexpr std::array<Obstacle, 28> catalogue = {{
    {"ice", 16, "ice"},
    {"cookie", 24, "cookie"},
    {"floor", 28, "floor"},
    {"cage", 32, "cage"},
    {"icecream", 36, "icecream"},
    {"box", 40, "box"},
    {"chocolate", 44, "chocolate"},
    {"jelly", 48, "jelly"},
    {"colour-chocolate", 52, "chocolate"},
    {"belt", 56, "belt"},
    {"shield", 60, "shield"},
    {"biscuit", 64, "biscuit"},
    {"cake", 68, "cake"},
    {"door", 72, "door"},
    {"chain", 76, "chain"},
    {"flea", 80, "flea"},
    {"machine", 84, "machine"},
    {"jelly-machine", 88, "jelly"},
    {"colour-candy", 92, "colourcandy"},
    {"launcher", 96, "launcher"},
    {"track", 104, "track"},
    {"layered-cake", 112, "tiers"},
    {"pie", 120, "tiers"},
    {"wrapped", 128, "wrapped"},
    {"wheel", 136, "wheel"},
    {"special-launcher", 144, "launcher"},
    {"beads", 152, "beads"},
    {"double-flea", 160, "flea"},
}};

// A name without a row gives null, which obstacleOfKey() passes on as if the key belonged to no
// obstacle; a misspelling there raises no error.
const Obstacle* named(std::string_view name) {
    for (const Obstacle& obstacle : catalogue)
        if (obstacle.name == name) return &obstacle;
    return nullptr;
}

bool oneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (key == k) return true;
    return false;
}

// With suffix 'B', "C_B" passes while "G_B" and "C_S" fail.
bool colourVariant(const std::string& key, char suffix) {
    return key.size() == 3 && key[0] >= 'A' && key[0] <= 'F' && key[1] == '_' && key[2] == suffix;
}

}  // namespace

std::span<const Obstacle> obstacles() {
    return catalogue;
}

// No key passes two of these tests, so their order is free; a new prefix must keep it so. "CHO" is
// compared whole because as a prefix it would also take the "CHO_" keys.
const Obstacle* obstacleOfKey(const std::string& key) {
    if (key.starts_with("BI")) return named("ice");
    if (key.starts_with("CO")) return named("cookie");
    if (key == "PDB") return named("floor");
    if (key == "X1" || key == "X2") return named("cage");
    if (key.starts_with("IC")) return named("icecream");
    if (key == "Z") return named("box");
    if (key == "CHO") return named("chocolate");
    if (key.starts_with("CHO_")) return named("colour-chocolate");
    if (key == "GD") return named("jelly");
    if (key == "GD2" || key == "GDFSQ") return named("jelly-machine");
    if (oneOf(key, {"LHLR", "LHRL", "LVUD", "LVDU", "CUR", "CUR2", "CUL", "CUL2", "CDL", "CDL2", "CDR", "CDR2"}))
        return named("belt");
    if (key == "RES") return named("shield");
    if (key.starts_with("bgdj")) return named("biscuit");
    if (key == "DG" || key == "S") return named("cake");
    if (key == "I" || key == "O") return named("door");
    if (key.starts_with("SZ")) return named("chain");
    if (key == "T") return named("flea");
    if (key == "T2") return named("double-flea");
    if (key == "FM") return named("machine");
    if (colourVariant(key, 'B')) return named("colour-candy");
    if (key == "FSQ") return named("launcher");
    if (key.starts_with("JNFSQ")) return named("special-launcher");
    if (oneOf(key, {"JU", "JD", "JL", "JR"})) return named("track");
    if (key.starts_with("cake")) return named("layered-cake");
    if (key.starts_with("pie")) return named("pie");
    if (colourVariant(key, 'S')) return named("wrapped");
    if (key == "QP") return named("wheel");
    if (key.starts_with("bgs") || key == "topQ" || key == "topZ") return named("beads");
    return nullptr;
}

// The length checks keep look-alikes apart: "A" is 1, "AF" is 8, and "CHO" fails both and gets 4.
// Unlike in obstacleOfKey(), "CHO_" keys count with "CHO".
int kindOfGoal(const std::string& key) {
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') return 1;
    if (key.starts_with("BI") || key.starts_with("CO")) return 2;
    if (key.starts_with("IC")) return 3;
    if (key.starts_with("CHO")) return 4;
    if (key == "DG") return 5;
    if (key == "PDB") return 6;
    if (key == "GD" || key == "GD2") return 7;
    if (key.size() == 2 && key[0] >= 'A' && key[0] <= 'F' && key[1] == 'F') return 8;
    return 9;
}

// Distinct kinds count, not keys: "A" with "B" gives 1, while "A" with "DG" gives 5 beside 1 and
// so 9. An empty list also gives 9.
int kindOfGoals(const std::vector<std::string>& keys) {
    std::set<int> kinds;
    for (const std::string& key : keys) kinds.insert(kindOfGoal(key));
    return kinds.size() == 1 ? *kinds.begin() : 9;
}

}  // namespace levels
