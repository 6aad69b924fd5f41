/*
 * Turns a press name from a template into an action. configure accepts only the names in presses,
 * awake either hides the button or wires its click, and press picks the method by comparing
 * strings. The vibration setting is one static flag shared by every instance, and the link presses
 * all go through openOrLog.
 */
#include "ads/main_all.h"

#include "ads/house_links.h"
#include "ads/inter_my_ads.h"
#include "ads/looogo.h"
#include "ads/my_ads.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "platform/app_services.h"

#include <array>

namespace ads {
namespace {

// A new name belongs both here and in the chain in press(); listed only here, it would pass
// configure and its button would do nothing.
constexpr std::array presses{"OKPricacy",    "ViewPolicy",     "Rating",  "Rating2",
                             "GoToFacebook", "VibrationOnOFF", "Vibrate", "BackMM"};
constexpr engine::Color vibrationOn{1, 1, 1, 1};
constexpr engine::Color vibrationOff{0.55f, 0.55f, 0.55f, 1};

// awake hides buttons that have no address, but the link methods are public and static and can be
// called without a button, so an empty address is caught here as well.
void openOrLog(const std::string& address, std::string_view what) {
    if (address.empty()) {
        engine::log::info("No {} address is set; nothing opens", what);
        return;
    }
    HouseLinks::open(address);
}

}  // namespace

void MainAll::configure(const engine::Fields& fields) {
    fields.allowOnly({"press"});
    press_ = fields.text("press");
    if (std::find(presses.begin(), presses.end(), press_) == presses.end())
        fields.fail("\"press\" must name one of the template's presses");
}

void MainAll::awake() {
    // A button that would lead nowhere is not shown.
    const bool hidden = (press_ == "ViewPolicy" && HouseLinks::privacyPage.empty()) ||
                        ((press_ == "Rating" || press_ == "Rating2") && HouseLinks::storePage.empty()) ||
                        (press_ == "GoToFacebook" && HouseLinks::socialPage.empty());
    // The addresses are read once, as the node wakes, so HouseLinks has to be filled before then.
    // A hidden button returns early and gets no click handler.
    if (hidden) {
        node().setActive(false);
        return;
    }
    if (auto* button = node().get<engine::Button>()) button->onClick([this] { press(); });
    // isVibrate outlives the scene, so a newly woken button must take its colour from the current
    // setting.
    if (press_ == "VibrationOnOFF") tint();
}

void MainAll::press() {
    if (press_ == "OKPricacy")
        OKPricacy();
    else if (press_ == "ViewPolicy")
        ViewPolicy();
    else if (press_ == "Rating")
        Rating();
    else if (press_ == "Rating2")
        Rating2();
    else if (press_ == "GoToFacebook")
        GoToFacebook();
    else if (press_ == "VibrationOnOFF")
        VibrationOnOFF();
    else if (press_ == "Vibrate")
        Vibrate();
    else if (press_ == "BackMM")
        BackMM();
}

void MainAll::OKPricacy() {
    // Looogo gave the pop-up this name; when none is up, the press does nothing.
    if (engine::Node* popup = engine::world().find(Looogo::popupName)) popup->destroy();
}

void MainAll::ViewPolicy() {
    openOrLog(HouseLinks::privacyPage, "privacy policy");
}
void MainAll::Rating() {
    openOrLog(HouseLinks::gameStorePage(), "store page");
}
void MainAll::Rating2() {
    openOrLog(HouseLinks::gameStorePage(), "store page");
}
void MainAll::GoToFacebook() {
    openOrLog(HouseLinks::socialPage, "social page");
}

void MainAll::VibrationOnOFF() {
    isVibrate = !isVibrate;
    tint();
}

void MainAll::tint() {
    // A node without an Image keeps its looks, while the setting itself still changes.
    if (auto* image = node().get<engine::Image>()) image->setColor(isVibrate ? vibrationOn : vibrationOff);
}

void MainAll::Vibrate() {
    if (!isVibrate) return;
    if (platform::AppServices* services = foundation::DataManager::services) services->vibrate();
}

void MainAll::BackMM() {
    InterMyAds& house = InterMyAds::GetInstance();
    if (house.CheckInsterstitialAvailable()) {
        house.ShowInterstitial();
        foundation::analytics::event("Internstital", "ShowInterstitial", "InterMyAds");
    }
    // Loads whether or not a card was shown. A card that is up survives the load, and the loading
    // screen runs beneath it on unscaled time.
    engine::world().loadScene(backScene);
}

}  // namespace ads
