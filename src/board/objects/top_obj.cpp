/*
 * Sets up a cover in its cell: key, cached table flags, place and picture. InitTopObj must come
 * first, since initSZ reads the key and position it stores and replaces the picture it shows.
 * initSZ then takes the level's edge flags and gives each chained side its own stage key and
 * picture. The rest clears the flags of a removal pass and takes a destroyed cover out of the
 * grid.
 */
#include "board/objects/top_obj.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/objects/object_pictures.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

namespace board {
namespace {

constexpr int chainOrder = 6;  // chains over the cover pictures of their cell
constexpr std::size_t chainFlags = 4;

// A chain stage's first picture: stage 1 to 4, and the unbreakable one after them.
int chainPictureBase(const std::string& key) {
    // Pictures go in fours from 8, one per edge, so "SZ3" gives 16; a key with none of the names
    // gives 0.
    int base = 0;
    const std::pair<const char*, int> stages[] = {{"SZ1", 8}, {"SZ2", 12}, {"SZ3", 16}, {"SZ4", 20}, {"SZB", 24}};
    for (const auto& [name, index] : stages)
        if (key.find(name) != std::string::npos) base = index;
    return base;
}

void show(engine::Node& node, const CoverPicture& picture) {
    auto* image = node.get<engine::Image>();
    if (!image) image = &node.add<engine::Image>();
    image->setEnabled(!picture.name.empty());
    node.setRotation(picture.rotation);
    if (picture.name.empty()) return;
    image->setPicture(picture.name);
    if (auto natural = image->naturalSize()) node.setSize(*natural);
}

}  // namespace

const foundation::TableRow& TopObj::tableRow() const {
    return foundation::DataManager::Instance().dDataGameTop.at(top.Key);
}

void TopObj::readRow() {
    const foundation::TableRow& row = tableRow();
    // Told by the key, not by a table column; like the flags below, it is not updated if the key
    // changes later.
    freezes_ = isFlea() || top.Key == "X1" || top.Key == "X2";
    letsMove_ = row.flag("downmove");
    letsSupply_ = row.flag("downremove");
    pins_ = row.flag("shuffle");
    hitBeside_ = row.flag("iseffect");
    hitAround_ = row.flag("isground");
}

// isRemove stays set, so a cover that is already going takes no hit in a later pass either.
void TopObj::endPass() {
    xzlock = false;
    isRemoveSZ = false;
    sideStepped.fill(false);
}

engine::Node& TopObj::picture(const char* name) {
    engine::Node& made = node().addChild(name);
    made.setOrder(coverOrder);
    made.add<engine::Image>().setEnabled(false);
    return made;
}

void TopObj::onDestroy() {
    TopSpawner* covers = TopSpawner::spawn.get();
    // A broken "X2" lingers while the "X1" made in its place already holds the cell, and its end
    // must not wipe that entry.
    if (covers && covers->at(row(), col()) == this) covers->TopObjArray.at(row(), col()) = nullptr;
}

void TopObj::InitTopObj(int row, int col, const std::string& key) {
    top = Top{key, {row, col}, ""};
    readRow();
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    if (!render) render = &picture("render");
    auto& world = engine::world();
    const bool flea = isFlea();
    if (key == "S") world.instantiate("Obstacles/CakeExitArrows", &node());
    if (flea) {
        tiaosao = &world.instantiate(tiaosaoObj, &node());
        if (auto* animator = tiaosao->get<engine::Animator>()) {
            if (key == "T2") animator->setSkin("flea2");
            animator->play("static", 0, true);
        }
    } else if (key == "topQ") {
        world.instantiate("Obstacles/ChainLock", &node());
    } else if (key == "topZ") {
        world.instantiate("Obstacles/ChainEnd", &node());
    } else if (key != "topQC") {
        // The table counts types from 1, the cover list from 0.
        show(*render, coverPicture(tableRow().integer("type") - 1));
    }
    if (key == "O") world.instantiate("Obstacles/DoorOut", &node());
    if (key == "I") world.instantiate("Obstacles/DoorIn", &node());
    if (key == "O" || key == "I" || key == "S") render->setOrder(markedOrder);
}

void TopObj::initSZ() {
    if (!isChain()) return;
    // InitTopObj has already shown the key's table picture; from here the edge flags alone decide
    // what is seen.
    for (engine::Node* side : {render, render2, render3, render4})
        if (side) side->get<engine::Image>()->setEnabled(false);
    const std::string flags =
        GetTopTransferByID(LevelManager::Instance().top.at(std::size_t(row())).at(std::size_t(col())));
    if (flags.size() < chainFlags)
        throw engine::DataError("the chains at (" + std::to_string(row()) + ", " + std::to_string(col()) +
                                ") need four edge flags, not \"" + flags + "\"");
    for (std::size_t i = 0; i < chainFlags; ++i) {
        // "1010" chains the up and left edges; each then loses its stages separately.
        chained[i] = flags[i] == '1';
        if (chained[i]) chainKeys[i] = top.Key;
    }
    for (Side side : {Side::Up, Side::Down, Side::Left, Side::Right})
        if (hasChain(side)) showChain(side);
}

// A side's chain picture for its stage: the stage's group of four, in the order up, down, left, right.
void TopObj::showChain(Side side) {
    const std::size_t i = std::size_t(side) - 1;
    // Addresses of the members, so that a node made here is kept in its member for later stages.
    engine::Node** slots[] = {&render, &render2, &render3, &render4};
    static const char* const names[] = {"render", "render2", "render3", "render4"};
    if (!*slots[i]) *slots[i] = &picture(names[i]);
    (*slots[i])->setOrder(chainOrder);
    // "SZ3" on the left edge gives 16 + 2 = 18, the third stage's picture turned by 90 degrees.
    show(**slots[i], coverPicture(chainPictureBase(chainKeys[i]) + int(i)));
}

}  // namespace board
