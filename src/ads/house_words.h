#pragma once
/// Puts the words of one Language key on its node's text when it wakes: templates of the house's cards name their
/// fixed words this way.
///
///     { "name": "Title", "Text": { ... }, "HouseWords": { "key": "HouseAds_Title" } }
#include "engine/scene/component.h"

#include <string>

namespace ads {

class HouseWords final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

private:
    std::string key_;
};

}  // namespace ads
