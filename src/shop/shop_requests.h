#pragma once
/// The shops' requests to the store and the ad network, in one place: a pack asked for by its product key, and a
/// rewarded video asked for by its payout tag. Without a store or a video network to take them, each is logged as
/// an error and nothing is bought or paid.
#include <string>

namespace shop {

void requestPurchase(const std::string& payKey);
void requestVideo(const std::string& tag);
/// The lives shop's desktop video, paid at once by its tag.
void payVideoDirectly(const std::string& tag);

}  // namespace shop
