#pragma once
/// One page object of the map: the page picture, and a layer of ten level buttons that it keeps beside itself in
/// the map's content (so that every button draws above every page). Given a page, it sets the picture, places its
/// layer on the page and fills the buttons for the page's levels; the last page shows only its cloud. Its fields
/// name the templates `BtnObj` (a level button) and `MapBtnParObj` (the layer), and `LastCloud`, a child shown on
/// the last page.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "map/scroll_loop_controller.h"

#include <string>
#include <vector>

namespace map {

class MapBtn;

class MapCell final : public ScrollCell {
public:
    /// Every page shows this one picture.
    static constexpr const char* pagePicture = "backdrops/map/map";
    static constexpr float cloudOpenDelay = 0.2f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void configureCellData() override;
    /// A page put back in the pool takes its buttons with it.
    void onDisable() override;

    /// Opens the clouds of a far jump once every page asked for is set up.
    engine::Routine closeCloud();

    std::string BtnObj;
    std::string MapBtnParObj;
    engine::Ref<engine::Node> MapBtnPar;
    std::vector<engine::Ref<MapBtn>> Btns;
    bool initBtn = false;
    engine::Ref<engine::Node> LastCloud;

private:
    void InitBtn();
    void UpBtns();

    std::string lastCloudPath_;
};

}  // namespace map
