/*
 * Shows a long list of pages with a small pool of cells, moving them as the content scrolls.
 * update turns the content's position into a page and passes every page crossed to UpdateContent;
 * far enough from index1, the centre of the last rebuild, this covers the screen, locks scrolling
 * and starts UP or Down. Those return cells to the pool and show the window around the new centre,
 * two pages behind to three ahead. SetMap rebuilds that window at once, without clouds.
 */
#include "map/scroll_loop_controller.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "map/map_controller.h"

#include <cmath>

namespace map {

using engine::Node;

void ScrollCell::init(ScrollLoopController* owner, int data, int index) {
    controller = engine::Ref<ScrollLoopController>(owner);
    dataObject = data;
    dataIndex = index;
}

void ScrollLoopController::configure(const engine::Fields& fields) {
    CellSize = fields.vec2("CellSize", CellSize);
    cellOffset = fields.vec2("cellOffset", cellOffset);
    cellTemplate = fields.text("cellTemplate");
    // rows and PositionCell divide by this, so it must not be 0.
    numberOfColumns = std::max(1, fields.integer("numberOfColumns", numberOfColumns));
    visibleCellsRowCount = fields.integer("visibleCellsRowCount", visibleCellsRowCount);
    poolSize = std::max(1, fields.integer("poolSize", poolSize));
}

void ScrollLoopController::awake() {
    (void)view();
}

engine::ScrollView& ScrollLoopController::view() const {
    return node().require<engine::ScrollView>();
}

Node& ScrollLoopController::content() const {
    Node* shown = view().content();
    if (!shown) throw engine::Error(node().path() + ": the scroll view has no content");
    return *shown;
}

int ScrollLoopController::rows() const {
    // Rounds up: 7 entries in 3 columns need (7 + 2) / 3 = 3 rows.
    return int((allData.size() + std::size_t(numberOfColumns) - 1) / std::size_t(numberOfColumns));
}

void ScrollLoopController::initWithData(std::vector<int> list) {
    allData = std::move(list);
    cellsInUse.assign(allData.size(), {});
    if (!poolMade_) {
        poolMade_ = true;
        for (int i = 0; i < poolSize; ++i) {
            Node& made = engine::world().instantiate(cellTemplate, &content());
            made.setActive(false);
            localCellsPool.emplace_back(&made.require<ScrollCell>());
        }
    }
    setContentSize();
    index1 = 0;
    initFinish = true;
}

void ScrollLoopController::setContentSize() {
    // A screen taller than 9:16 shows more of the top page at once, so the strip ends that much lower; a wider one
    // ends higher.
    const engine::Vec2 screen = engine::world().screenDesignSize();
    const float aspect = screen.x / screen.y;
    // A 720 x 1280 screen adds 0; 720 x 1600 gives 1280 * (1 - 1.25) = -320, and 960 x 1280 gives
    // +320.
    const float extra = MapController::pageHeight * (1 - 0.5625f / aspect);
    Node& shown = content();
    shown.setSize({shown.ownSize().x, CellSize.y * float(rows()) + extra});
}

void ScrollLoopController::PositionCell(ScrollCell& cell, int index) const {
    const int row = index / numberOfColumns;
    const int column = index % numberOfColumns;
    cell.node().setPosition({cellOffset.x + CellSize.x * float(column), cellOffset.y + CellSize.y * float(row)});
}

ScrollCell* ScrollLoopController::GetCellFromPool() {
    // Cells destroyed meanwhile are dropped. An empty pool gives null, and ShowCell then leaves
    // the page unfilled.
    while (!localCellsPool.empty()) {
        engine::Ref<ScrollCell> first = localCellsPool.front();
        localCellsPool.pop_front();
        if (first) return first.get();
    }
    return nullptr;
}

void ScrollLoopController::FreeCell(int index) {
    if (index < 0 || index >= int(cellsInUse.size()) || !cellsInUse[std::size_t(index)]) return;
    engine::Ref<ScrollCell> cell = cellsInUse[std::size_t(index)];
    cellsInUse[std::size_t(index)].reset();
    cell->node().setActive(false);
    localCellsPool.push_back(cell);
}

void ScrollLoopController::ShowCell(int index) {
    // A page already shown is left as it is, so callers may ask for a whole window, including
    // pages past either end.
    if (index < 0 || index >= int(cellsInUse.size()) || cellsInUse[std::size_t(index)]) return;
    ScrollCell* cell = GetCellFromPool();
    if (!cell) return;
    cellsInUse[std::size_t(index)] = engine::Ref<ScrollCell>(cell);
    PositionCell(*cell, index);
    if (index >= int(allData.size())) return;
    cell->node().setActive(true);
    // init must come first, as configureCellData works from the index it sets.
    cell->init(nullptr, allData[std::size_t(index)], index);
    cell->configureCellData();
}

void ScrollLoopController::SetMap(int mapid, int maxMap) {
    // All three agree on the new page, so the next update sees no step, provided the content is
    // placed on that page too.
    index1 = preFirstVisibleIndex = firstVisibleIndex = mapid;
    for (int i = 0; i < maxMap; ++i) FreeCell(i);
    const int count = int(allData.size());
    for (const int ahead : {3, 2, 1})
        if (mapid + ahead < count) ShowCell(mapid + ahead);
    for (const int behind : {0, -1, -2}) ShowCell(mapid + behind);
}

int ScrollLoopController::CalculateCurrentIndex() const {
    const Node& shown = content();
    const float scale = shown.scale().y > 0 ? shown.scale().y : 1;
    // Scrolling up makes y negative: at -3260 with cells 1280 high and scale 1 this is page 2.
    const int first = int(-shown.position().y / (CellSize.y * scale));
    if (first < 0) return 0;
    // 20 rows with 3 visible give a limit of 17, so the result is at most 16.
    const int limit = rows() - visibleCellsRowCount;
    if (limit <= 0) return 0;
    return first >= limit ? limit - 1 : first;
}

void ScrollLoopController::update() {
    if (!initFinish) return;
    const int first = CalculateCurrentIndex();
    firstVisibleIndex = first;
    if (first == preFirstVisibleIndex) return;
    const int step = first > preFirstVisibleIndex ? 1 : -1;
    // A fast scroll can cross several pages in one frame; going from 4 to 7 passes 5, 6 and 7, so
    // no rebuild point is skipped.
    for (int page = preFirstVisibleIndex + step; page != first + step; page += step) UpdateContent(page);
    preFirstVisibleIndex = first;
}

void ScrollLoopController::coverWith(Node* cloud) {
    if (cloud) {
        cloud->setActive(true);
        if (auto* animator = cloud->get<engine::Animator>()) animator->play("static", 0, true);
    }
    // Scrolling stays locked until MapCell::closeCloud turns it on again.
    view().setVertical(false);
}

void ScrollLoopController::UpdateContent(int index) {
    MapController* map = MapController::controller.get();
    if (index >= index1 + rebuildDistance && index < foundation::DataManager::iMapSize - rebuildDistance) {
        coverWith(map ? map->loadCloudUP.get() : nullptr);
        startRoutine(UP(index));
        index1 = index;
    }
    if (index <= index1 - rebuildDistance) {
        coverWith(map ? map->loadCloudDown.get() : nullptr);
        startRoutine(Down(index));
        index1 = index;
    }
}

void ScrollLoopController::showAround(int index) {
    // The page in view asks first, so it is served first if the pool runs short.
    for (const int page : {index, index - 1, index - 2, index + 1, index + 2, index + 3}) ShowCell(page);
}

engine::Routine ScrollLoopController::UP(int index) {
    co_await engine::seconds(refillDelay);
    // Freed first, so that the pool has cells for the new pages. A centre moving from 10 to 13
    // frees 10, 9 and 8, keeps 11 to 13 and adds 14 to 16.
    for (const int behind : {3, 4, 5}) FreeCell(index - behind);
    showAround(index);
}

engine::Routine ScrollLoopController::Down(int index) {
    co_await engine::seconds(refillDelay);
    for (const int ahead : {3, 4, 5}) FreeCell(index + ahead);
    showAround(index);
}

ScrollCell* ScrollLoopController::cellAt(int index) const {
    if (index < 0 || index >= int(cellsInUse.size())) return nullptr;
    return cellsInUse[std::size_t(index)].get();
}

}  // namespace map
