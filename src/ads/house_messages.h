#pragma once
/// The words of the house's promotion and rating prompt, by their keys in the Language table, and the one way they
/// reach the player as a passing message.
#include <string_view>

namespace ads {

inline constexpr std::string_view pleaseConnect = "HouseAds_Connect";
inline constexpr std::string_view houseLoading = "HouseAds_Loading";
inline constexpr std::string_view houseTouchToContinue = "HouseAds_TouchToContinue";
inline constexpr std::string_view houseAdsRemovedWords = "HouseAds_Removed";
inline constexpr std::string_view houseMustInstall = "HouseAds_MustInstall";
inline constexpr std::string_view rateThanksStore = "Rate_ThanksStore";
inline constexpr std::string_view rateThanksFeedback = "Rate_ThanksFeedback";

/// Shows the key's words as a passing message for two seconds, or for `seconds`.
void showHouseToast(std::string_view key, float seconds = 2);

/// Banners and interstitials are removed for good ("RemoveAds1" or "db_ADHGFree" is 1).
bool houseAdsRemoved();

}  // namespace ads
