/*
 * Fills one recycled page of the map for the index that the scroller gives it. The button layer is
 * made on the first page that needs one and then refilled with each later page's levels. Both load
 * counters of MapController go up here, and closeCloud compares them after a short wait before it
 * opens the clouds and gives scrolling back.
 */
#include "map/map_cell.h"

#include "engine/clip/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "map/map_btn.h"
#include "map/map_controller.h"

namespace map {

using engine::Node;
using foundation::DataManager;

namespace {

/// Plays the cloud's opening on the map (the page that asked may be recycled meanwhile) and hides it at its end.
engine::Routine openCloud(engine::Ref<Node> cloud, std::string clip) {
    cloud->require<engine::Animator>().play(clip);
    co_await cloud->require<engine::Animator>().waitForEnd(0);
    // A new far jump may have put the cloud back to another clip during the wait; hiding it then
    // would uncover pages still being rebuilt.
    if (cloud && cloud->require<engine::Animator>().current() == clip) cloud->setActive(false);
}

}  // namespace

void MapCell::configure(const engine::Fields& fields) {
    BtnObj = fields.text("BtnObj", "Map/LevelButton");
    MapBtnParObj = fields.text("MapBtnParObj", "Map/ButtonLayer");
    lastCloudPath_ = fields.text("LastCloud");
}

void MapCell::awake() {
    if (!lastCloudPath_.empty()) LastCloud = engine::Ref<Node>(&node().at(lastCloudPath_));
}

void MapCell::configureCellData() {
    MapController* map = MapController::controller.get();
    if (!map) return;
    // A reused cell may come from the last page with its cloud still showing.
    if (LastCloud) LastCloud->setActive(false);
    ++map->LoadMapCount;
    if (auto* picture = node().get<engine::Image>()) picture->setPicture(pagePicture);
    ++map->mapLoadEndCount;
    if (map->mapLoadEndCount == map->LoadMapCount) startRoutine(closeCloud());
    // The last page has no level buttons, so a layer left from an earlier page is hidden and none
    // is made.
    if (DataIndex() == map->mapCount - 1) {
        if (LastCloud) LastCloud->setActive(true);
        if (MapBtnPar) MapBtnPar->setActive(false);
        return;
    }
    if (!initBtn) InitBtn();
    UpBtns();
}

void MapCell::InitBtn() {
    initBtn = true;
    // The layer hangs under the page's parent, so it neither moves nor hides with the page; UpBtns
    // and onDisable see to that.
    Node& layer = engine::world().instantiate(MapBtnParObj, node().parent());
    MapBtnPar = engine::Ref<Node>(&layer);
    for (int k = 0; k < DataManager::oneMapCount; ++k) {
        Node& button = engine::world().instantiate(BtnObj, &layer);
        Btns.emplace_back(&button.require<MapBtn>());
    }
}

void MapCell::UpBtns() {
    MapController* map = MapController::controller.get();
    if (!map || !MapBtnPar) return;
    MapBtnPar->setActive(true);
    MapBtnPar->setPosition(node().position());
    for (const auto& button : Btns)
        if (button) button->node().setActive(false);
    const int page = DataIndex();
    for (int k = 0; k < int(Btns.size()); ++k) {
        // With ten buttons a page, page 2 gives levels 21 to 30. A level beyond iLevelMax is
        // skipped, so its button stays hidden from the loop above.
        const int level = DataManager::oneMapCount * page + 1 + k;
        if (level > DataManager::iLevelMax || !Btns[std::size_t(k)]) continue;
        Btns[std::size_t(k)]->UpBtn(map->levelPosition(level), level, page);
    }
}

void MapCell::onDisable() {
    if (MapBtnPar && !MapBtnPar->destroying()) MapBtnPar->setActive(false);
}

engine::Routine MapCell::closeCloud() {
    co_await engine::seconds(cloudOpenDelay);
    MapController* map = MapController::controller.get();
    if (!map || map->mapLoadEndCount != map->LoadMapCount) co_return;
    if (map->scroll) map->scroll->view().setVertical(true);
    const std::pair<Node*, const char*> clouds[] = {{map->loadCloudUP.get(), "open1"},
                                                    {map->loadCloudDown.get(), "open2"}};
    for (const auto& [cloud, clip] : clouds) {
        if (!cloud || !cloud->activeSelf()) continue;
        auto* animator = cloud->get<engine::Animator>();
        // A cloud without the clip is hidden at once, because there is no end to wait for.
        if (!animator || !animator->hasClip(clip)) {
            cloud->setActive(false);
            continue;
        }
        if (animator->current() == clip && animator->playing()) continue;  // already opening
        map->startRoutine(openCloud(engine::Ref<Node>(cloud), clip));
    }
}

}  // namespace map
