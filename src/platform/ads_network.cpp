/*
 * Keeps a slot with a load countdown for each ad kind and one full-screen card, and turns their
 * changes into a queue of events. A request starts a slot's countdown, advance() finishes it, and
 * a show call empties a loaded slot into the card. Loads and the video progress only inside
 * advance(), and callers learn of changes by draining the queue with takeEvents().
 */
#include "platform/ads_network.h"

#include "engine/core/log.h"

#include <algorithm>

namespace platform {
namespace {

const char* kindName(AdsNetwork::Kind kind) {
    switch (kind) {
        case AdsNetwork::Kind::rewarded: return "rewarded";
        case AdsNetwork::Kind::interstitial: return "interstitial";
        case AdsNetwork::Kind::banner: return "banner";
        case AdsNetwork::Kind::native: return "native";
    }
    return "?";
}

}  // namespace

// The request is recorded before the fill is decided, so one without a fill is still listed.
void AdsNetwork::request(Kind kind, Slot& slot, bool fills, const std::string& unit) {
    requests_.push_back(std::string(kindName(kind)) + ":" + unit);
    if (!fills) {
        // No placeholder for this kind: the network answers at once that it has nothing.
        slot = {};
        engine::log::info("ads: no {} fill", kindName(kind));
        report(kind, Event::failedToLoad);
        return;
    }
    // A slot that is already loaded keeps its ad, and no second loaded event is queued. A slot
    // still loading starts its countdown again.
    if (slot.loaded) return;
    slot.loading = true;
    slot.loadLeft = loadSeconds;
}

void AdsNetwork::requestRewarded(const std::string& unit) {
    // The showing video's slot is kept until its card closes.
    if (card_ == Card::rewarded) return;
    request(Kind::rewarded, rewarded_, true, unit);
}

void AdsNetwork::requestInterstitial(const std::string& unit) {
    if (card_ == Card::interstitial) return;
    request(Kind::interstitial, interstitial_, fill_.interstitial, unit);
}

void AdsNetwork::requestBanner(const std::string& unit) {
    request(Kind::banner, banner_, fill_.banner, unit);
}

void AdsNetwork::requestNative(const std::string& unit) {
    request(Kind::native, native_, fill_.native, unit);
}

bool AdsNetwork::showRewarded() {
    if (card_ != Card::none || !rewarded_.loaded) return false;
    // A loaded ad is used up by showing it, so another show needs a new request and a new load.
    rewarded_ = {};
    card_ = Card::rewarded;
    cardSeconds_ = 0;
    paid_ = false;
    report(Kind::rewarded, Event::opened);
    return true;
}

bool AdsNetwork::showInterstitial() {
    if (card_ != Card::none || !interstitial_.loaded) return false;
    interstitial_ = {};
    card_ = Card::interstitial;
    cardSeconds_ = 0;
    report(Kind::interstitial, Event::opened);
    return true;
}

void AdsNetwork::closeCard() {
    if (card_ == Card::none) return;
    // The kind is read before card_ is cleared, because the event needs it afterwards.
    const Kind kind = card_ == Card::rewarded ? Kind::rewarded : Kind::interstitial;
    card_ = Card::none;
    report(kind, Event::closed);
}

// This also drops a load in progress, so no loaded event follows it.
void AdsNetwork::destroyBanner() {
    banner_ = {};
    bannerShown_ = false;
}

double AdsNetwork::videoSecondsLeft() const {
    if (card_ != Card::rewarded || paid_) return 0;
    return std::max(0.0, videoSeconds - cardSeconds_);
}

void AdsNetwork::tick(Kind kind, Slot& slot, double seconds) {
    if (!slot.loading) return;
    slot.loadLeft -= seconds;
    // Repeated subtraction can leave a tiny remainder: five steps of 0.1 from 0.5 may not end at
    // exactly zero. The tolerance completes the load on that step, not one later.
    if (slot.loadLeft > 1e-6) return;
    slot.loading = false;
    slot.loaded = true;
    report(kind, Event::loaded);
}

void AdsNetwork::advance(double seconds) {
    tick(Kind::rewarded, rewarded_, seconds);
    tick(Kind::interstitial, interstitial_, seconds);
    tick(Kind::banner, banner_, seconds);
    tick(Kind::native, native_, seconds);
    if (card_ == Card::none) return;
    cardSeconds_ += seconds;
    // paid_ lets the reward be reported once per showing. The card stays up after paying until
    // closeCard() is called.
    if (card_ == Card::rewarded && !paid_ && cardSeconds_ + 1e-6 >= videoSeconds) {
        paid_ = true;
        report(Kind::rewarded, Event::rewarded);
    }
}

std::vector<AdsNetwork::Report> AdsNetwork::takeEvents() {
    std::vector<Report> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace platform
