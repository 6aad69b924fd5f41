#pragma once
/// The shared template's small buttons: put `MainAll` on a button node and name what its press does.
///
///     { "name": "OK", "Button": {}, "MainAll": { "press": "OKPricacy" } }
///
/// | press | does |
/// |---|---|
/// | OKPricacy | dismisses the privacy pop-up |
/// | ViewPolicy | opens the privacy policy; the button hides itself when no policy address is set |
/// | Rating, Rating2 | open the game's store page; hidden when no store page is set |
/// | GoToFacebook | opens the game's social page; hidden when none is set |
/// | VibrationOnOFF | switches vibration, its picture white when on and grey when off |
/// | Vibrate | vibrates the device when vibration is on |
/// | BackMM | the house interstitial when there is one, then the short loading screen |
///
/// Links open only when they are http or https.
#include "engine/scene/component.h"

#include <string>

namespace ads {

class MainAll final : public engine::Component {
public:
    static inline bool isVibrate = true;
    static constexpr const char* backScene = "LoadingBackMM";

    void configure(const engine::Fields& fields) override;
    void awake() override;

    static void OKPricacy();
    static void ViewPolicy();
    static void Rating();
    static void Rating2();
    static void GoToFacebook();
    void VibrationOnOFF();
    static void Vibrate();
    static void BackMM();

private:
    void press();
    void tint();
    std::string press_;
};

}  // namespace ads
