/*
 * Offers the house's first game and, once that counts as installed, turns full-screen ads off for
 * the run. Show reveals the node and refreshes the name, update repeats the refresh, and
 * CheckAppInstall sets the flag on AdsAll and closes the offer. Work on the list first tests
 * listLoaded, since index 0 means nothing before the list is there.
 */
#include "ads/remove_ads_by_install_game.h"

#include "ads/ads_all.h"
#include "ads/house_links.h"
#include "ads/house_messages.h"
#include "ads/my_ads.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"

namespace ads {

void RemoveAdsByInstallGame::awake() {
    // Set before the node hides itself, so that other code can reach the hidden offer and call
    // Show.
    _current = engine::Ref<RemoveAdsByInstallGame>(*this);
    node().setActive(false);
}

void RemoveAdsByInstallGame::update() {
    // Real time, so a time scale of 0 does not hold up the refresh.
    sinceRefresh_ += engine::world().time().unscaledDelta();
    if (sinceRefresh_ < _MAX_TIME) return;
    sinceRefresh_ = 0;
    Refresh();
}

void RemoveAdsByInstallGame::Show() {
    node().setActive(true);
    Refresh();
}

void RemoveAdsByInstallGame::Close() {
    node().setActive(false);
}

void RemoveAdsByInstallGame::Refresh() {
    const MyAds& house = MyAds::GetInstance();
    if (!house.listLoaded()) return;
    if (engine::Node* name = node().find("Name"))
        if (auto* text = name->get<engine::Text>()) text->setText(house.apps().front().name);
}

void RemoveAdsByInstallGame::EnterLink() {
    MyAds& house = MyAds::GetInstance();
    if (!HouseLinks::online() || !house.listLoaded()) {
        showHouseToast(pleaseConnect);
        return;
    }
    house.openApp(0);
}

void RemoveAdsByInstallGame::CheckAppInstall() {
    MyAds& house = MyAds::GetInstance();
    if (!house.listLoaded()) {
        showHouseToast(pleaseConnect);
        return;
    }
    if (!house.IsCheckAppInstall(0)) {
        showHouseToast(houseMustInstall);
        return;
    }
    showHouseToast(houseAdsRemovedWords);
    AdsAll::Instance()._removeFullScreenIn1Section = true;
    Close();
}

}  // namespace ads
