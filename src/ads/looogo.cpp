/*
 * Runs the logo scene on one unscaled timer: start finds the optional bar, and update fills it,
 * puts up the privacy note on its second call and moves on when the time is over. left_ makes the
 * move happen once, even if updates still arrive afterwards.
 */
#include "ads/looogo.h"

#include "ads/ads_all.h"
#include "ads/my_ads.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

#include <algorithm>

namespace ads {

void Looogo::configure(const engine::Fields& fields) {
    fields.allowOnly({"bar"});
    barPath_ = fields.text("bar");
}

void Looogo::start() {
    MyAds& house = MyAds::GetInstance();
    house.HideAll();
    if (!barPath_.empty())
        if (engine::Node* bar = node().find(barPath_)) bar_ = bar->get<engine::Image>();
}

void Looogo::showPrivacyNote() {
    // A key that was never saved reads as the default 1, which marks the first run. The search by
    // name prevents a second pop-up, which is why the new node is renamed.
    if (!skipPrivacyNote && foundation::DataManager::Instance().GetDBKey(firstTimeKey, 1) == 1 &&
        !engine::world().find(popupName)) {
        engine::Node& popup = engine::world().instantiate(popupTemplate);
        popup.setName(popupName);
        popup.keepAcrossLoads();
    }
}

void Looogo::update() {
    if (left_) return;
    // The note comes in on the logo's second step, so that the launch's first picture waits neither for its
    // pictures nor for its words.
    if (++updates_ == 2) showPrivacyNote();
    elapsed_ += engine::world().time().unscaledDelta();
    if (bar_) bar_->setFill(std::min(1.0f, elapsed_ / showSeconds));
    if (elapsed_ + 1e-4f < showSeconds) return;
    left_ = true;
    // Saved only as the logo ends, so a run cut short before this shows the note again.
    foundation::DataManager::Instance().SaveDBKey(firstTimeKey, 0);
    engine::world().loadScene(nextScene);
    AdsAll::Instance().RequestVideo();
}

}  // namespace ads
