/*
 * Starts the map and keeps the arithmetic between levels, pages and scroll positions. configure
 * stores paths, awake finds their objects and builds the level positions, and start fills the
 * scroller with page numbers, places the content and begins watching the load. The page cells
 * raise LoadMapCount and mapLoadEndCount; once these agree above zero, checkLoadEnd hides the
 * overlay and starts the arrival. Level and resting positions are in unscaled page units, which
 * jumpTo multiplies by contentScale.
 */
#include "map/map_controller.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/loading_scene_ui.h"
#include "foundation/numbers.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "map/scroll_loop_controller.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace map {

using engine::Node;
using foundation::DataManager;
using foundation::UserManager;

namespace {

/// Below this many levels passed the map opens at its bottom.
constexpr int scrollFromLevel = 7;

int highestPassed() {
    return std::clamp(UserManager::Instance().iNowPassLevelID, 0, DataManager::iLevelMax);
}

/// A scene object named by its path in the scene; none for an empty path.
engine::Ref<Node> sceneObject(const std::string& path, std::string_view field) {
    if (path.empty()) return {};
    Node* found = engine::world().find(path);
    if (!found) throw engine::Error(fmt::format("the map's {}: no object \"{}\"", field, path));
    return engine::Ref<Node>(found);
}

}  // namespace

void MapController::configure(const engine::Fields& fields) {
    scrollViewPath_ = fields.text("MapScrollView");
    avatarPath_ = fields.text("PeopleObjIcon");
    cloudUpPath_ = fields.text("loadCloudUP");
    cloudDownPath_ = fields.text("loadCloudDown");
    LeveStarAniObj = fields.text("LeveStarAniObj");
    parUI_levelUnlockObj = fields.text("parUI_levelUnlockObj");
    parUI_levelSelectObj = fields.text("parUI_levelSelectObj");
}

void MapController::awake() {
    controller = engine::Ref<MapController>(this);
    MapScrollView = sceneObject(scrollViewPath_, "MapScrollView");
    PeopleObjIcon = sceneObject(avatarPath_, "PeopleObjIcon");
    loadCloudUP = sceneObject(cloudUpPath_, "loadCloudUP");
    loadCloudDown = sceneObject(cloudDownPath_, "loadCloudDown");
    mapCount = DataManager::iMapSize;
    maxLevel = DataManager::iLevelMax;
    LoadMapCount = 0;
    // A walk or an arrival cut short by leaving the map must not lock this visit's buttons.
    DataManager& data = DataManager::Instance();
    data.bLevelMoveing = data.bLevelMoveing2 = false;
    buildPositions();
}

void MapController::start() {
    if (!MapScrollView) throw engine::Error(node().path() + ": the map has no scroll view");
    scroll = engine::Ref<ScrollLoopController>(&MapScrollView->require<ScrollLoopController>());
    scroll->content().setScale(contentScale());
    std::vector<int> pages(static_cast<std::size_t>(mapCount));
    std::iota(pages.begin(), pages.end(), 0);
    // The scroller needs its list before placeAtStart, since SetMap shows pages out of it.
    scroll->initWithData(std::move(pages));
    placeAtStart();
    startRoutine(checkLoadEnd());
}

void MapController::onDestroy() {
    // A newer map may have taken the pointer in its awake; the old one must not clear it.
    if (controller.get() == this) controller.reset();
}

void MapController::buildPositions() {
    const foundation::Table& table = DataManager::Instance().dDataMapBtnConf;
    for (int k = 1; k <= DataManager::mapLoopCount; ++k) {
        const foundation::TableRow& row = table.at(std::to_string(k));
        // The table measures x from the page's left edge and y down from its top; here x counts
        // from the centre and y up from the bottom. A row of 400 and 280 becomes 40 and 1000.
        mapposTmp2[std::size_t(k)] = {float(row.integer("x")) - pageCentreX, pageHeight - float(row.integer("y"))};
    }
    // Entry 0 is a filler, so that a level number is its own index.
    mapposTmp.assign(std::size_t(maxLevel) + 1, {0, 0});
    for (int level = 1; level <= maxLevel; ++level) {
        // Levels reuse the table's rows in a cycle; a remainder of 0 is the cycle's last level and
        // takes row mapLoopCount, as the rows here start at 1.
        const int inCycle = level % DataManager::mapLoopCount;
        mapposTmp[std::size_t(level)] = mapposTmp2[std::size_t(inCycle == 0 ? DataManager::mapLoopCount : inCycle)];
    }
}

engine::Vec2 MapController::levelPosition(int level) const {
    return mapposTmp.at(std::size_t(std::clamp(level, 1, maxLevel)));
}

float MapController::contentScale() const {
    const float width = MapScrollView ? MapScrollView->size().x : engine::world().screenDesignSize().x;
    // A view 1080 wide gives 1.5; one of 540 stays at 1 and is not shrunk.
    return std::max(1.0f, width / (2 * pageCentreX));
}

float MapController::contentY() const {
    if (!scroll) return 0;
    return scroll->content().position().y / contentScale();
}

int MapController::currentPage() {
    const int passed = highestPassed();
    // Level 10 is still on page 0 and level 11 is the first on page 1, hence the minus one.
    return passed < 1 ? 0 : (passed - 1) / DataManager::oneMapCount;
}

float MapController::restingY(float atLeast) const {
    const int passed = std::max(1, highestPassed());
    const float height = std::max(std::trunc(levelPosition(passed).y), atLeast);
    // Level 21 at height 500 on page 2 gives -2560 - 500 - 200 = -3260.
    return -pageHeight * float(currentPage()) - height - restBelowCentre;
}

void MapController::jumpTo(int page, float y) {
    if (!scroll) return;
    scroll->SetMap(page, mapCount);
    const float scale = contentScale();
    // Motion left from a drag would carry the content away from its new place.
    scroll->view().stop();
    scroll->content().setPosition({-pageCentreX * scale, y * scale});
}

void MapController::placeAtStart() {
    const int passed = highestPassed();
    if (passed < scrollFromLevel) {
        scroll->SetMap(0, mapCount);
        // The bottom of the map: page 0's bottom edge on the screen's.
        const float scale = contentScale();
        scroll->content().setPosition({-pageCentreX * scale, -MapScrollView->size().y / 2});
        return;
    }
    jumpTo(currentPage(), restingY());
    DataManager::Instance().bLevelMoveing2 = true;
}

engine::Routine MapController::checkLoadEnd() {
    while (true) {
        co_await engine::seconds(loadWatchInterval);
        // Both counters start at 0 and so agree before a page is set up; the zero test keeps the
        // overlay up until then.
        if (LoadMapCount == 0 || LoadMapCount != mapLoadEndCount) continue;
        if (auto* overlay = foundation::LoadingSceneUI::action.get()) overlay->HideLoadingSceneUI();
        MoveCandyPeople();
        co_return;
    }
}

}  // namespace map
