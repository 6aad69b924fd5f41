/*
 * Copies the ad unit ids and the list address from the host settings into static strings; calling
 * it again overwrites them all.
 */
#include "ads/data_game.h"

#include "platform/host_config.h"

namespace ads {

void DataGame::configure(const platform::HostConfig& host) {
    AdmobBannerAndorid = host.adIds.banner;
    AdmobInerstitialAndorid = host.adIds.interstitial;
    AdmobInerstitialAndoridSPLAT = host.adIds.startInterstitial;
    AdmobReWardD = host.adIds.rewarded;
    nativeUnit = host.adIds.native;
    url = host.addresses.promotionList;
}

}  // namespace ads
