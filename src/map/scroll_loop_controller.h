#pragma once
/// The map's recycling scroller: a vertical strip of equal cells (the map's pages) of which only a small pool of
/// objects exists, moved to the cells around the one in view and filled again as the player scrolls. A move of one
/// page uses the pages already built; a move of two or more rebuilds the pool round the new page under a cloud,
/// which opens again once the new pages are set up.
///
/// It sits on the scroll view's node. Its data: `cellTemplate` (the page template, whose root holds a `ScrollCell`),
/// `CellSize`, `cellOffset`, `numberOfColumns`, `visibleCellsRowCount` and `poolSize`.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <list>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace map {

class ScrollLoopController;

/// The base of a recycled cell: which data item and index it shows now.
class ScrollCell : public engine::Component {
public:
    void init(ScrollLoopController* owner, int data, int index);
    /// Fills the cell for its data; called whenever the cell is given a new index.
    virtual void configureCellData() {}
    int DataIndex() const { return dataIndex; }

    engine::Ref<ScrollLoopController> controller;
    int dataObject = 0;
    int dataIndex = -1;
};

class ScrollLoopController final : public engine::Component {
public:
    static constexpr float refillDelay = 0.01f;
    /// A jump by this many pages or more rebuilds the pool under a cloud.
    static constexpr int rebuildDistance = 2;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void update() override;

    /// Takes the data list (one item a cell), makes the pool the first time and sizes the content.
    void initWithData(std::vector<int> list);
    /// Frees every cell and shows the pool round cell `mapid`.
    void SetMap(int mapid, int maxMap);

    /// The first cell in view, from the content's position.
    int CalculateCurrentIndex() const;
    /// The object showing cell `index`, or null.
    ScrollCell* cellAt(int index) const;
    engine::ScrollView& view() const;
    engine::Node& content() const;

    engine::Vec2 CellSize{50, 50};
    engine::Vec2 cellOffset{0, 0};
    std::string cellTemplate;
    int numberOfColumns = 1;
    int visibleCellsRowCount = 1;
    int poolSize = 6;
    int preFirstVisibleIndex = 0;
    int firstVisibleIndex = 0;
    std::vector<int> allData;
    bool initFinish = false;
    int index1 = 0;

private:
    void setContentSize();
    void PositionCell(ScrollCell& cell, int index) const;
    ScrollCell* GetCellFromPool();
    void FreeCell(int index);
    void ShowCell(int index);
    void UpdateContent(int index);
    /// Shows a cloud closed over the map and stops the scrolling until the new pages are set up.
    void coverWith(engine::Node* cloud);
    engine::Routine UP(int index);
    engine::Routine Down(int index);
    void showAround(int index);
    int rows() const;

    std::list<engine::Ref<ScrollCell>> localCellsPool;
    std::vector<engine::Ref<ScrollCell>> cellsInUse;
    bool poolMade_ = false;
};

}  // namespace map
