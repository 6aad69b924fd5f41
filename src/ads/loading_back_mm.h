#pragma once
/// The short loading screen that the template's back button leads to: "LOADING..." while its bar fills for three
/// seconds, then "TOUCH TO CONTINUE!"; a touch after that goes on to the map and takes an
/// interstitial opportunity.
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ads {

class LoadingBackMM final : public engine::Component {
public:
    static constexpr float fillSeconds = 3;

    void start() override;
    void update() override;
    /// Goes on, once the bar is full.
    void Close();

private:
    engine::Image* bar_ = nullptr;
    engine::Text* words_ = nullptr;
    float elapsed_ = 0;
    bool ready_ = false, left_ = false;
};

}  // namespace ads
