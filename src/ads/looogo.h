#pragma once
/// The logo scene, the game's first: its bar fills over two seconds and then the start scene loads. On the very
/// first run it puts up the privacy pop-up (a step after its first picture), which lives on a persistent card above the
/// scenes and the loading overlay and stays until the player dismisses it; the scene does not wait for it. It also
/// wakes the house's promotion, which fetches its list when an address is set.
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Image;
}

namespace ads {

class Looogo final : public engine::Component {
public:
    static constexpr const char* sceneName = "Looogo";
    static constexpr float showSeconds = 2;
    /// Set when the command line names a scene or a level to open: that shortcut is for developers, and the
    /// first-run note would lie over the very screen they asked for.
    static inline bool skipPrivacyNote = false;
    static constexpr const char* nextScene = "StarBegin";
    static constexpr const char* firstTimeKey = "FIRSTTIMETOPLAYZZZ";
    static constexpr const char* popupName = "PopupPrivacyPolicy";
    static constexpr const char* popupTemplate = "Ads/PopupPrivacyPolicy";

    void configure(const engine::Fields& fields) override;
    void start() override;
    void update() override;

private:
    /// Puts up the privacy pop-up on the very first run.
    void showPrivacyNote();

    std::string barPath_;
    engine::Image* bar_ = nullptr;
    int updates_ = 0;
    float elapsed_ = 0;
    bool left_ = false;
};

}  // namespace ads
