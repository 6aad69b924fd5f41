/*
 * Fills a bar over a fixed span, then swaps it for a prompt and lets a press on the node change
 * the scene and ask for an interstitial. ready_ holds back presses until the bar is full, and
 * left_ lets only one count.
 */
#include "ads/loading_back_mm.h"

#include "ads/ads_all.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"

#include <algorithm>

namespace ads {

void LoadingBackMM::start() {
    if (engine::Node* bar = node().find("Bar/Fill")) bar_ = bar->get<engine::Image>();
    if (engine::Node* words = node().find("Words")) {
        words_ = words->get<engine::Text>();
        foundation::SetLanguageText(*words, "HouseAds_BackLoading");
    }
    if (auto* button = node().get<engine::Button>()) button->onClick([this] { Close(); });
}

void LoadingBackMM::update() {
    if (ready_) return;
    // Unscaled time keeps the bar moving under a house interstitial, which sets the time scale to
    // 0.
    elapsed_ += engine::world().time().unscaledDelta();
    if (bar_) bar_->setFill(std::min(1.0f, elapsed_ / fillSeconds));
    // The small allowance absorbs rounding in the summed steps: 2.99995 already counts as 3.
    if (elapsed_ + 1e-4f < fillSeconds) return;
    ready_ = true;
    if (engine::Node* bar = node().find("Bar")) bar->setActive(false);
    if (engine::Node* words = node().find("Words")) foundation::SetLanguageText(*words, "HouseAds_BackTouch");
}

void LoadingBackMM::Close() {
    if (!ready_ || left_) return;
    left_ = true;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
    // The way back counts as a chance for an interstitial, paced as any other.
    AdsAll::Instance().ShowInterstitial();
}

}  // namespace ads
