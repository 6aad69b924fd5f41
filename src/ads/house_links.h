#pragma once
/// The addresses that the house's own promotion uses, copied from the host settings when the app starts: the list
/// of the house's other games, the store page of this game, the privacy policy and the social page. An empty
/// address means the game never asks for it and shows no button that would lead there.
#include <string>
#include <string_view>

namespace ads {

struct HouseLinks {
    static inline std::string promotionList;
    static inline std::string storePage;
    static inline std::string privacyPage;
    static inline std::string socialPage;
    static inline std::string bundleId;

    /// The store page of this game (the store's page followed by the bundle id), or empty when none is set.
    static std::string gameStorePage();
    /// Opens `address` through the phone's services when it is an http or https address; false, logged, otherwise.
    static bool open(std::string_view address);
    /// Whether the device counts as online.
    static bool online();
};

}  // namespace ads
