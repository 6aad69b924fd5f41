#pragma once
/// The ad and cross-promotion configuration of the game: the ad network's unit ids and the address of the list of
/// the house's other games. The app fills it from its host settings at start; nothing is built in, so an empty
/// field means that the game never asks for that ad or list.
///
///     if (!ads::DataGame::url.empty()) ...  // the house ads' list is configured
#include <string>

namespace platform {
struct HostConfig;
}

namespace ads {

struct DataGame {
    static inline std::string AdmobBannerAndorid;
    static inline std::string AdmobInerstitialAndorid;
    /// The interstitial shown at start.
    static inline std::string AdmobInerstitialAndoridSPLAT;
    static inline std::string AdmobReWardD;
    /// The native-ad unit.
    static inline std::string nativeUnit;
    /// The list of the house's other games, shown as house ads.
    static inline std::string url;

    /// Takes the ids and the list's address from the host settings.
    static void configure(const platform::HostConfig& host);
};

}  // namespace ads
