/*
 * Fetches the list of promoted games and their icons, and rotates which game is shown. update
 * drives it all: it collects finished requests, then uses one timer, _timeRefesh, for the stage it
 * is in, which is list retry, icon retry or rotation. takeList sizes the icon and visit arrays to
 * match MyAdsClass, so one game index fits them all. Clicks end in openApp, which opens the page
 * and remembers the visit.
 */
#include "ads/my_ads.h"

#include "ads/ads_all.h"
#include "ads/house_links.h"
#include "ads/house_messages.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "platform/http.h"

namespace ads {
namespace {

foundation::DataManager& data() {
    return foundation::DataManager::Instance();
}

}  // namespace

void MyAds::start() {
    startList();
}

void MyAds::startList() {
    // A request still pending blocks another, so both start and the retry timer can call this
    // freely.
    if (HouseLinks::promotionList.empty() || listRequest_) return;
    platform::Http* web = foundation::DataManager::web;
    if (!web) return;
    listRequest_ = web->get(HouseLinks::promotionList);
}

void MyAds::takeList() {
    // The member is cleared before any return, so that a failed fetch leaves startList free to ask
    // again.
    const std::shared_ptr<const platform::HttpRequest> request = std::move(listRequest_);
    listRequest_.reset();
    if (!request->ok()) {
        engine::log::info("House ads: the list could not be fetched: {}", request->error());
        return;
    }
    MyAdsClass = parsePromotionList(request->body());
    const std::size_t count = MyAdsClass.size();
    icons_.assign(count, Icon::missing);
    iconBytes_.assign(count, {});
    iconRequests_.assign(count, nullptr);
    _StateSave.assign(count, 0);
    // The bonus of the first two games also sets the pacing of interstitials. With bonuses 30, 45
    // and 60, the first delay becomes 30 and the later one 45, and the 60 plays no part here; a
    // bonus of 0 or less leaves its delay as it was.
    for (std::size_t i = 0; i < count && i < 2; ++i) {
        if (MyAdsClass[i].bonus <= 0) continue;
        (i == 0 ? AdsAll::firstDelayBetweenInterstitial : AdsAll::delayBetweenInterstitial) = MyAdsClass[i].bonus;
    }
    for (std::size_t i = 0; i < count; ++i) _StateSave[i] = data().GetDBKey(MyAdsClass[i].savedKey(), 0);
    engine::log::info("House ads: {} games in the list", count);
    startIcons();
}

void MyAds::startIcons() {
    platform::Http* web = foundation::DataManager::web;
    for (std::size_t i = 0; i < MyAdsClass.size(); ++i) {
        // Only missing icons are asked for, so a retry never repeats a transfer that is running,
        // loaded or refused.
        if (icons_[i] != Icon::missing) continue;
        // An icon that cannot be asked for counts as refused rather than missing; otherwise
        // iconsSettled would stay false and the rotation would never begin.
        if (MyAdsClass[i].iconAddress.empty() || !web) {
            icons_[i] = Icon::refused;
            continue;
        }
        icons_[i] = Icon::loading;
        iconRequests_[i] = web->get(MyAdsClass[i].iconAddress);
    }
}

void MyAds::takeIcons() {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (icons_[i] != Icon::loading || !iconRequests_[i] || !iconRequests_[i]->done()) continue;
        // Taking the request out empties the slot, which startIcons fills again if the icon goes
        // back to missing.
        const std::shared_ptr<const platform::HttpRequest> request = std::move(iconRequests_[i]);
        iconRequests_[i].reset();
        if (!request->ok()) {
            // A transfer that failed may work later; it is asked for again.
            engine::log::info("House ads: icon {} not fetched: {}", i, request->error());
            icons_[i] = Icon::missing;
            continue;
        }
        if (const std::string problem = iconProblem(request->body()); !problem.empty()) {
            // What the server sent will not change by asking again.
            engine::log::error("House ads: icon {} refused: {}", i, problem);
            icons_[i] = Icon::refused;
            continue;
        }
        iconBytes_[i] = request->body();
        icons_[i] = Icon::loaded;
        // The size is read only from bytes in which iconProblem found nothing wrong.
        const auto [width, height] = iconPixels(iconBytes_[i]);
        engine::world().resources().addPicture(iconPicture(int(i)), iconBytes_[i], width, height);
    }
}

void MyAds::update() {
    if (listRequest_ && listRequest_->done()) takeList();
    takeIcons();
    // The timer restarts when a stage acts, not when the stage changes. If the list arrives with 4
    // s on it, the 2 s icon limit is already passed and startIcons runs at once, skipping the
    // icons under way. If the icons settle with 1.5 s on it, the first rotation comes 5.5 s later.
    _timeRefesh += engine::world().time().unscaledDelta();
    if (MyAdsClass.empty()) {
        if (_timeRefesh >= listRetrySeconds) {
            _timeRefesh = 0;
            startList();
        }
    } else if (!iconsSettled()) {
        if (_timeRefesh >= iconRetrySeconds) {
            _timeRefesh = 0;
            startIcons();
        }
    } else if (_timeRefesh >= rotationSeconds) {
        _timeRefesh = 0;
        advance();
    }
}

void MyAds::advance() {
    _indexAds = IndexShowAdsAfterCheckInstall(_indexAds + 1);
    // The banner's search starts one past the game just picked, so this line must come second:
    // after a pick of 2 it starts at 3.
    idadsbanner = IndexShowAdsAfterCheckInstall(_indexAds + 1);
}

std::string MyAds::iconPicture(int id) {
    return "house/icon" + std::to_string(id);
}

bool MyAds::iconLoaded(int id) const {
    // An id outside the list, such as -1, answers false instead of reading past the array.
    return id >= 0 && std::size_t(id) < icons_.size() && icons_[std::size_t(id)] == Icon::loaded;
}

bool MyAds::iconsSettled() const {
    // With no icons this answers true, so update tests for an empty list first.
    for (Icon icon : icons_)
        if (icon == Icon::missing || icon == Icon::loading) return false;
    return true;
}

// Gives one flag per game, in list order, for nextApp to search. All are false here, because
// IsCheckAppInstall answers false for every id.
std::vector<bool> MyAds::installedFlags() const {
    std::vector<bool> flags;
    flags.reserve(MyAdsClass.size());
    for (int i = 0; i < int(MyAdsClass.size()); ++i) flags.push_back(IsCheckAppInstall(i));
    return flags;
}

int MyAds::IndexShowAdsAfterCheckInstall(int start) const {
    return nextApp(start, installedFlags());
}

bool MyAds::IsCheckAppInstall(int) const {
    return false;
}

void MyAds::CheckAppInstall(int id) {
    if (id < 0 || std::size_t(id) >= MyAdsClass.size()) return;
    engine::log::info("House ads: {} cannot be launched here; its page opens instead",
                      MyAdsClass[std::size_t(id)].name);
    openApp(id);
}

void MyAds::openApp(int id) {
    if (id < 0 || std::size_t(id) >= MyAdsClass.size()) return;
    const PromotedApp& app = MyAdsClass[std::size_t(id)];
    if (app.link.empty()) {
        engine::log::error("House ads: {} has no web page to open", app.name);
        return;
    }
    // A page that did not open is neither remembered as visited nor reported to analytics.
    if (!HouseLinks::open(app.link)) return;
    // The visit is saved once per game, while the event below is sent at each opening.
    if (_StateSave[std::size_t(id)] == 0) {
        _StateSave[std::size_t(id)] = 1;
        data().SaveDBKey(app.savedKey(), 1);
    }
    foundation::analytics::event("Myads", "OpenMyAds", app.savedKey());
}

void MyAds::ClickMyads() {
    // An empty list gives the player the same message as being offline.
    if (!HouseLinks::online() || MyAdsClass.empty()) {
        showHouseToast(pleaseConnect);
        return;
    }
    openApp(_indexAds);
}

void MyAds::ClickMyadsBanner() {
    if (!HouseLinks::online() || MyAdsClass.empty()) {
        showHouseToast(pleaseConnect);
        return;
    }
    openApp(idadsbanner);
}

void MyAds::ShowBanner() {
    // Decided at the moment of the call: a list that arrives later does not bring the banner up
    // until this is called again.
    bannerShown_ = !MyAdsClass.empty() && !houseAdsRemoved();
}
void MyAds::HideBanner() {
    bannerShown_ = false;
}
// The scenes of this edition hold no rotating house-ad places besides the level overlay's, which follows
// `_indexAds` itself; these keep the calls that the scenes' buttons make.
void MyAds::Show(int slot) {
    // Slots 0 to 2 have no effect here; only 3, the banner, does.
    if (slot == _SHOW_Banner) ShowBanner();
}
void MyAds::Hide(int slot) {
    if (slot == _SHOW_Banner) HideBanner();
}
void MyAds::HideAll() {}

}  // namespace ads
