/*
 * Deals the opening board and makes the pieces that refill it. A deal first plans keys and skills
 * in two trial grids, asks the match controller for a legal move, and builds pieces only from a
 * plan that passed, so a failed attempt adds none. A refill draws its colour against the keys
 * noted in CandyDropObjArray. Both take colours from poolKeys and register pieces through
 * makePiece. awake must have set CandyParent before a piece is made, and ClearCandyDropObjArray
 * must have sized the drop grid before a refill.
 */
#include "board/spawn/candy_spawner.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/collider.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"

#include <algorithm>

namespace board {
namespace {

using foundation::DataManager;

constexpr const char* cakeKey = "DG";

// Colour-changing pieces ("A_B") and pieces that count as a colour ("A_S") line up as their colour's candy.
std::string plainKey(const std::string& key) {
    // The length is tested first, so the indexing stays in range: "C_B" gives "C", while "G_B" and
    // longer keys come back unchanged.
    if (key.size() == 3 && key[1] == '_' && (key[2] == 'B' || key[2] == 'S') && key[0] >= 'A' && key[0] <= 'F')
        return key.substr(0, 1);
    return key;
}

std::string randomOf(const std::vector<std::string>& pool) {
    if (pool.empty()) return "CreateError";
    return pool[std::size_t(engine::random().range(0, int(pool.size())))];
}

}  // namespace

void CandySpawner::awake() {
    spawn = engine::Ref<CandySpawner>(*this);
    CandyParent = node().child("Candies");
    if (!CandyParent) CandyParent = &node().addChild("Candies");
}

void CandySpawner::onDestroy() {
    if (spawn.get() == this) spawn = nullptr;
}

std::vector<CandyObj*> CandySpawner::pieces() const {
    std::vector<CandyObj*> all;
    for (int c = 0; c < CandyObjArray.width(); ++c)
        for (int r = 0; r < CandyObjArray.height(); ++r)
            if (CandyObj* piece = CandyObjArray.at(r, c)) all.push_back(piece);
    return all;
}

const std::vector<std::string>& CandySpawner::poolKeys() {
    // Each pool has its own static vector, refilled on every call, so an earlier reference shows
    // the new contents. Only the keys are copied, and a key listed twice fills two slots in the
    // draw.
    static std::vector<std::string> level, all;
    const LevelManager& model = LevelManager::Instance();
    const bool won = session::PassLevel::action && session::PassLevel::isWinFlag;
    const auto& source = won ? model.gemSpawnChanceAll : model.gemSpawnChance;
    std::vector<std::string>& keys = won ? all : level;
    keys.clear();
    for (const LevelObject& entry : source) keys.push_back(entry.key);
    return keys;
}

bool CandySpawner::isNullGrid(int row, int col) const {
    const Size size = LevelManager::Instance().GribVisibleSize;
    if (row >= size.height || col >= size.width) return true;
    GribSpawner* cells = GribSpawner::spawn.get();
    return !cells || !cells->cellAt(row, col);
}

// Dealing the opening board.

bool CandySpawner::CandyInit() {
    const Size size = LevelManager::Instance().GribVisibleSize;
    // Set before the first draw: GetMapKey must read this attempt's plan, not the pieces of an
    // earlier board. It stays set after a failed attempt and is cleared only once a plan passes.
    b_CandyObjArray = true;
    _CandyObjArray = Grid<std::string>(size.height, size.width);
    _CandySkillObjArray = Grid<CreateSkillType>(size.height, size.width, CreateSkillType::NONE);
    GribSpawner& cells = *GribSpawner::spawn;
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) {
            CellObj* cell = cells.cellAt(r, c);
            // Skipped cells keep an empty planned key, which the second loop reads as no piece.
            if (!cell || GribSpawner::cellKey(r, c) == "K") continue;
            if (CandyInstantiate(r, c, "", -1, "0") == "CreateError") return true;
        }
    const auto move = RemoveControlle::Controlle->CheckStalemate(false, false, false);
    if (!move || move->size() == 1) return true;
    b_CandyObjArray = false;
    CandyObjArray = Grid<CandyObj*>(size.height, size.width, nullptr);
    const LevelManager& model = LevelManager::Instance();
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) {
            const std::string& key = _CandyObjArray.at(r, c);
            if (key.empty()) continue;
            const std::string& cell = model.obj.at(std::size_t(r)).at(std::size_t(c));
            CandyInstantiate(r, c, key, int(_CandySkillObjArray.at(r, c)), GetObjPicByID(cell));
        }
    return false;
}

std::string CandySpawner::CandyInstantiate(int row, int col, const std::string& skey, int iCreateSkillType,
                                           const std::string& index) {
    // An empty `skey` plans the cell in the trial grids and ignores the last two arguments; any
    // other key builds the piece at once and returns an empty string.
    if (!skey.empty()) {
        makePiece(row, col).InitCandyObj(row, col, skey, iCreateSkillType, index);
        return "";
    }
    const std::string& cell = LevelManager::Instance().obj.at(std::size_t(row)).at(std::size_t(col));
    std::string key = GetObjKeyByID(cell);
    const std::string create = GetObjCreateCandy(cell);
    if (key == "@") {
        // The level's fixed key is planned as it stands, without a line check; only "@" asks for a
        // random one.
        key = create == "@" ? RandomCandy(row, col, "") : create;
        if (key == "CreateError") return key;
    } else if (const std::string skill = GetObjCreateSkillByID(cell); skill != "@") {
        _CandySkillObjArray.at(row, col) = GetCreateSkillTypeForID(std::stoi(skill));
    }
    // A "G" cell is left out of the plan, so no piece is built there, yet the returned key is not
    // an error and the deal goes on.
    if (create != "G") _CandyObjArray.at(row, col) = key;
    return key;
}

std::string CandySpawner::RandomCandy(int row, int col, const std::string& mkey) {
    return drawWithoutLine(row, col, mkey, false);
}

// Draws colours until one would stand in no line of three by the keys around it and differs from `mkey`; after
// 1,001 refused draws there is none.
std::string CandySpawner::drawWithoutLine(int row, int col, const std::string& mkey, bool plainOnly) {
    const std::vector<std::string>& pool = poolKeys();
    const auto& objects = DataManager::Instance().dDataGameObj;
    const auto plain = [&](const std::string& k) { return objects.at(k).integer("type") <= 6; };
    // Without a plain key in the pool the redraw loop below would never end.
    if (plainOnly && std::none_of(pool.begin(), pool.end(), plain)) return "CreateError";
    const auto same = [this](const std::string& k, int r1, int c1, int r2, int c2) {
        return GetMapKey(r1, c1) == k && GetMapKey(r2, c2) == k;
    };
    // Starts at -1, so the first refused draw gives 0 and the 1,001st gives 1,000, the first value
    // above 999.
    for (int failures = -1;;) {
        std::string k = randomOf(pool);
        // A colour change takes only plain colours: other keys are drawn again without counting.
        while (plainOnly && !plain(k)) k = randomOf(pool);
        // The new piece may be the end or the middle of a line: at (4, 2), "A" is refused when
        // column 2 holds "A" in rows 5 and 6, or in rows 3 and 5.
        const bool line = same(k, row + 1, col, row + 2, col) || same(k, row - 1, col, row - 2, col) ||
                          same(k, row, col + 1, row, col + 2) || same(k, row, col - 1, row, col - 2) ||
                          same(k, row - 1, col, row + 1, col) || same(k, row, col - 1, row, col + 1);
        if (!line && (mkey.empty() || mkey != k)) return k;
        if (++failures > colourDraws - 2) {
            engine::log::info("create Candy Error 100+");
            return "CreateError";
        }
    }
}

// Off-board positions answer "ERROR", which matches no colour. During a deal a cell not planned
// yet falls through to the level's own key, so fixed colours further on already count against a
// draw.
std::string CandySpawner::GetMapKey(int row, int col) const {
    const Size size = LevelManager::Instance().GribVisibleSize;
    if (row < 0 || col < 0 || row >= size.height || col >= size.width) return "ERROR";
    if (b_CandyObjArray) {
        const std::string& planned = _CandyObjArray.at(row, col);
        if (!planned.empty()) return plainKey(planned);
    } else if (const CandyObj* piece = at(row, col)) {
        return plainKey(piece->candy.Key);
    }
    return plainKey(GetObjKeyByID(LevelManager::Instance().obj.at(std::size_t(row)).at(std::size_t(col))));
}

CandyObj& CandySpawner::makePiece(int row, int col) {
    engine::Node& piece = CandyParent->addChild("Candy");
    CandyObj& candy = piece.add<CandyObj>();
    // A pointer already in the cell is overwritten and its piece is not destroyed, so the cell
    // must be free.
    CandyObjArray.at(row, col) = &candy;
    return candy;
}

// Refill.

std::string CandySpawner::drawRefillColour(int row, int col) {
    const std::vector<std::string>& pool = poolKeys();
    const auto run = [this](const std::string& k, int r1, int c1, int r2, int c2, int r3, int c3) {
        return GetDropTmpKey(r1, c1) == k && GetDropTmpKey(r2, c2) == k && GetDropTmpKey(r3, c3) == k;
    };
    std::string k;
    for (int draw = 0; draw < refillDraws; ++draw) {
        k = randomOf(pool);
        // Noted at once, so later refills see this colour until the grid is cleared. The test
        // reads only this drop grid, not the pieces standing on the board.
        CandyDropObjArray.at(row, col) = k;
        const int r = row, c = col;
        // Only runs of four are refused; a refill may complete three. With "A" noted in rows 3, 5
        // and 6 of the column, "A" for row 4 is redrawn. After ten draws the last colour stays,
        // even if it makes four.
        const bool four = run(k, r + 1, c, r + 2, c, r + 3, c) || run(k, r - 1, c, r - 2, c, r - 3, c) ||
                          run(k, r, c + 1, r, c + 2, r, c + 3) || run(k, r, c - 1, r, c - 2, r, c - 3) ||
                          run(k, r - 1, c, r + 1, c, r + 2, c) || run(k, r, c - 1, r, c + 1, r, c + 2) ||
                          run(k, r - 2, c, r - 1, c, r + 1, c) || run(k, r, c - 2, r, c - 1, r, c + 1);
        if (!four) break;
    }
    const std::string fixed = GetObjCreateCandy(LevelManager::Instance().obj.at(std::size_t(row)).at(std::size_t(col)));
    if (fixed != "@" && fixed != "G") k = fixed;
    return k;
}

void CandySpawner::createAndDropObjByPoint(int index, int row, int col, int type) {
    std::string k = drawRefillColour(row, col);
    // The order of precedence is the column's scripted key, then the cake, then the cell's fixed
    // key, then the drawn colour.
    if (RemoveControlle* match = RemoveControlle::Controlle.get(); match && match->takeDangao(row, col)) k = cakeKey;
    CandyObj& piece = makePiece(row, col);
    const std::string scripted = GetKeyFromData(col + 1);
    const std::string key = scripted.empty() ? k : scripted;
    piece.InitCandyObj(row, col, key, -1, "0");
    const int height = CandyObjArray.height();
    // Rows continue upwards past the top: with 9 rows, index 1 starts at row 9, just above row 8,
    // and index 2 one cell higher.
    piece.node().setPosition(DataManager::GetPositionByRowCol(index + height - 1, col));
    piece.DropTo(row, col, type, 1);
}

CandyObj& CandySpawner::createAndDropObjByPoint(engine::Vec2 pos, int row, int col) {
    const std::string key = drawRefillColour(row, col);
    CandyObj& piece = makePiece(row, col);
    piece.InitCandyObj(row, col, key, -1, "0");
    piece.node().setPosition(pos);
    return piece;
}

std::string CandySpawner::GetKeyFromData(int col) {
    // Columns count from 1 here, so the board's column 0 asks for 1 and reads list 0. Each key
    // handed out is used up.
    if (col < 1 || col > 9) return "";
    auto& list = DataManager::Instance().level[std::size_t(col - 1)];
    if (list.empty()) return "";
    std::string key = list.front();
    list.erase(list.begin());
    return key;
}

std::string CandySpawner::GetDropTmpKey(int row, int col) const {
    if (!CandyDropObjArray.inside(row, col)) return "ERROR";
    const std::string& key = CandyDropObjArray.at(row, col);
    return key.empty() ? "ERROR" : key;
}

void CandySpawner::ClearCandyDropObjArray() {
    const Size size = LevelManager::Instance().GribVisibleSize;
    CandyDropObjArray = Grid<std::string>(size.height, size.width);
}

std::string CandySpawner::RandomCandy2(int row, int col, const std::string& mkey) {
    return drawWithoutLine(row, col, mkey, true);
}

// No line check is made here, so the piece may complete a line.
CandyObj& CandySpawner::createCandyByRowAndCol(int row, int col) {
    return createCandyByRowAndCol(row, col, randomOf(poolKeys()));
}

CandyObj& CandySpawner::createCandyByRowAndCol(int row, int col, const std::string& key) {
    CandyObj& piece = makePiece(row, col);
    piece.InitCandyObj(row, col, key, -1, "0");
    piece.candy.isProtect = true;
    return piece;
}

}  // namespace board
