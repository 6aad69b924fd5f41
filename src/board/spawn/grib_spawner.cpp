#include "board/spawn/grib_spawner.h"

#include "board/fx/cell_obj.h"
#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/ice_cream_obj.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "foundation/data_manager.h"

namespace board {
namespace {

constexpr float edgeOffset = 0.46f;  // from a cell's centre to the middle of its frame band, world units
constexpr int plateOrder = -20;
constexpr int iceOrder = -8;      // an ice cream lies on the cell's tile
constexpr int barrierOrder = -5;  // a barrier over it, under the piece
constexpr int edgeOrder = 10;  // over the pieces, so that a piece entering from above slides out from under the frame
constexpr float cellPixels = 76;
constexpr float framePixels = 16;  // the band: a piece above it is hidden

void framePiece(engine::Node& parent, const char* picture, engine::Vec2 at, float rotation, int order) {
    engine::Node& piece = parent.addChild(picture);
    piece.setPosition(at);
    piece.setRotation(rotation);
    piece.setOrder(order);
    auto& image = piece.add<engine::Image>();
    image.setPicture(std::string("board/frame/") + picture);
    if (auto natural = image.naturalSize()) piece.setSize(*natural);
}

}  // namespace

void GribSpawner::awake() {
    spawn = engine::Ref<GribSpawner>(*this);
    const auto layer = [this](const char* name) {
        engine::Node* found = node().child(name);
        return found ? found : &node().addChild(name);
    };
    CellParent = layer("Cells");
    BeltParent = layer("Belts");
    IceParent = layer("Ices");
    BarrierParent = layer("Barriers");
}

void GribSpawner::onDestroy() {
    if (spawn.get() == this) spawn = nullptr;
}

std::string GribSpawner::cellKey(int row, int col) {
    return GetSubKeyByID(LevelManager::Instance().sub.at(std::size_t(row)).at(std::size_t(col)));
}

void GribSpawner::GribInit() {
    const Size size = LevelManager::Instance().GribVisibleSize;
    CellObjArray = Grid<CellObj*>(size.height, size.width, nullptr);
    BarrierArray = Grid<BarrierObj*>(size.height, size.width, nullptr);
    IceArray = Grid<IceCreamObj*>(size.height, size.width, nullptr);
    BeltArray = Grid<BeltObj*>(size.height, size.width, nullptr);
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) CellInstantiate(r, c, cellKey(r, c));
    layFrame();
    clipToBoard(size);
}

// Pieces enter from above the board and sweeps run past its edge: what lies outside the frame is cut off.
void GribSpawner::clipToBoard(Size size) {
    const float margin = cellPixels / 2 + framePixels;
    const engine::Vec2 extent{float(size.width - 1) * cellPixels + 2 * margin,
                              float(size.height - 1) * cellPixels + 2 * margin};
    const engine::Vec2 origin{margin / extent.x, margin / extent.y};
    node().setSize(extent);
    node().setPivot(origin);
    // The layers keep measuring their places from the first cell's centre.
    for (const auto& layer : node().children()) layer->setAnchor(origin);
    if (!node().get<engine::Mask>()) node().add<engine::Mask>();
}

// A cell's view, then its belt, its barrier and its ice cream, each where its layer names one (a gap may hold them
// too).
void GribSpawner::CellInstantiate(int row, int col, const std::string& key) {
    const foundation::TableRow& floor = foundation::DataManager::Instance().dDataGameSub.at(key);
    if (!floor.flag("isnull")) {
        engine::Node& view = CellParent->addChild("Cell");
        CellObj& cell = view.add<CellObj>();
        CellObjArray.at(row, col) = &cell;
        cell.InitCellObj(row, col, key);
    }
    NewBelt(row, col);
    const LevelManager& level = LevelManager::Instance();
    const std::string& barrier = level.barrier.at(std::size_t(row)).at(std::size_t(col));
    if (const std::string barrierKey = cellField(barrier, 0); barrierKey != "N") NewBarrier(row, col, barrierKey);
    const std::string& ice = level.ice.at(std::size_t(row)).at(std::size_t(col));
    if (cellField(ice, 0) != "X" && cellField(ice, 1) == "0") {
        engine::Node& made = IceParent->addChild("IceCream");
        made.setOrder(iceOrder);
        made.add<IceCreamObj>().InitIceCream(row, col, GetIceKeyByID(ice));
    }
}

BarrierObj& GribSpawner::NewBarrier(int row, int col, const std::string& barrierkey) {
    engine::Node& made = BarrierParent->addChild("Barrier");
    made.setOrder(barrierOrder);
    BarrierObj& barrier = made.add<BarrierObj>();
    BarrierArray.at(row, col) = &barrier;
    barrier.InitBarrier(row, col, barrierkey);
    return barrier;
}

bool GribSpawner::CheckSubNull(int a, int b) const {
    return !CellObjArray.inside(b, a) || !CellObjArray.at(b, a);
}

// The frame follows the board's shape: a plate under every cell, a band on every side that has no cell beyond it,
// an outer corner where both sides of a corner are open, and an inner one where both are closed but the cell
// across the corner is missing.
void GribSpawner::layFrame() {
    engine::Node* frame = node().child("Frame");
    if (!frame) frame = &node().addChild("Frame");
    const auto has = [this](int r, int c) { return cellAt(r, c) != nullptr; };
    struct Side {
        int dr, dc;
        float rotation;
    };
    // Top, left, bottom, right: the edge picture is drawn for the top and turned anticlockwise.
    const Side sides[4] = {{1, 0, 0}, {0, -1, 90}, {-1, 0, 180}, {0, 1, 270}};
    for (int r = 0; r < CellObjArray.height(); ++r)
        for (int c = 0; c < CellObjArray.width(); ++c) {
            if (!has(r, c)) continue;
            const engine::Vec2 at = foundation::DataManager::GetPositionByRowCol(r, c);
            framePiece(*frame, "plate", at, 0, plateOrder);
            for (const Side& side : sides)
                if (!has(r + side.dr, c + side.dc))
                    framePiece(*frame, "edge", at + engine::Vec2{float(side.dc), float(side.dr)} * edgeOffset,
                               side.rotation, edgeOrder);
            // Corners, each between a side and the next one anticlockwise: top-left, bottom-left, bottom-right,
            // top-right.
            for (int k = 0; k < 4; ++k) {
                const Side& a = sides[k];
                const Side& b = sides[(k + 1) % 4];
                const bool openA = !has(r + a.dr, c + a.dc), openB = !has(r + b.dr, c + b.dc);
                const int dr = a.dr + b.dr, dc = a.dc + b.dc;
                const engine::Vec2 corner = at + engine::Vec2{float(dc), float(dr)} * edgeOffset;
                if (openA && openB)
                    framePiece(*frame, "outerCorner", corner, a.rotation, edgeOrder);
                else if (!openA && !openB && !has(r + dr, c + dc))
                    framePiece(*frame, "innerCorner", corner, a.rotation, edgeOrder + 1);
            }
        }
}

}  // namespace board
