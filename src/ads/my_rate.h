#pragma once
/// The rating prompt that a won level may bring: five stars, a confirm and a close button, on a card above the
/// scenes and the loading overlay that stays until it is dismissed. Four or five stars thank the player and open
/// the game's store page, and the prompt never comes back; fewer stars only thank. It shows at most once a run,
/// only online, and never once the player took the store path ("_isRate" is 1). Lives on the persistent host.
///
///     if (ads::MyRate::Instance()._isShowRateAvailable()) ads::MyRate::Instance().Show();
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/ddol_singleton.h"

namespace engine {
class Node;
}

namespace ads {

class MyRate final : public foundation::DDOLSingleton<MyRate> {
public:
    static constexpr const char* stringratee = "_isRate";
    static constexpr const char* cardTemplate = "Ads/MyRate";
    static constexpr int starCount = 5;
    static constexpr float confirmShowDelay = 0.3f, storePathDelay = 2.1f, closePathDelay = 1.1f;

    bool _isShowRateAvailable() const;
    void Show();
    void CloseRate();
    void ButtonClicked(int star);
    void ButtonClickedOK();

    bool showing() const { return static_cast<bool>(card_); }
    int chosenStar() const { return _numberstar; }

private:
    void redrawStars();
    engine::Routine revealConfirm(engine::Ref<engine::Node> card);
    engine::Routine storePath(int star);
    engine::Routine closePath();

    int _numberstar = -1;
    bool _isRateOnThisSection = false;
    bool answered_ = false;
    engine::Ref<engine::Node> card_;
};

}  // namespace ads
