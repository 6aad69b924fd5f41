#pragma once
/// The shops' requests to the store and the ad network, in one place: a pack asked for by its product key (the
/// purchase manager opens the store and grants the pack once it is bought), a rewarded video asked for by its
/// payout tag, and the lives shop's desktop video, paid at once.
#include <string>

namespace shop {

void requestPurchase(const std::string& payKey);
void requestVideo(const std::string& tag);
void payVideoDirectly(const std::string& tag);

}  // namespace shop
