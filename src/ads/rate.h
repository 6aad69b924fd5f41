#pragma once
/// The older rating prompt of the shared template: a card whose parts answer a point query rather than buttons. A
/// press on "NoRate" closes it a moment later, on "Rate" opens the game's store page, on "Contact" does nothing.
/// Nothing in this edition shows it; the template is "Ads/Rate".
#include "engine/scene/component.h"

namespace ads {

class Rate final : public engine::Component {
public:
    static constexpr float closeDelay = 0.3f;

    void update() override;

private:
    bool closing_ = false;
};

}  // namespace ads
