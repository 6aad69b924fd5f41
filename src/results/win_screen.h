#pragma once
/// The win screen of the level scene (template "Win/WinScreen", under the level's Canvas). The level session starts
/// it once the win finale is over: the new stars pay their gold, the board and the goal card slide away, the page
/// comes in, the stars fly into their places one by one, the piggy bank takes a gem for each new star from level
/// 21, and the Next, video and Exit buttons appear. Next plays the next level; Exit leaves for the level scene.
/// Publishes itself in `screen`.
///
/// Every payment is made once: a star's gold once per level and star, a star's gem once per level and star, and
/// the video's gold once per level however often its reward arrives.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
class Animator;
}  // namespace engine

namespace results {

class WinScreen final : public engine::Component {
public:
    static inline engine::Ref<WinScreen> screen;
    /// Whether a rewarded video can be offered; set by whoever shows videos. Without it the video button stays
    /// hidden.
    static inline std::function<bool()> videoAvailable;
    /// Asks for the rewarded video of that tag; its reward comes back through `ResAdForWinUI`.
    static inline std::function<void(const std::string&)> requestVideo;

    static constexpr int goldPerStar = 1;
    static constexpr int videoGold = 5;
    static constexpr int feizhuOpenLevel = 21;
    static constexpr int feizhuPerStar = 10;
    static constexpr int feizhuFull = 300;
    static constexpr int rateFromLevel = 5;          // the rating prompt may come after levels above this
    static constexpr int interstitialFromLevel = 6;  // an interstitial is offered after levels above this
    static constexpr const char* videoTag = "winPlay";
    static constexpr const char* starParticle = "Win/StarBurst";
    static constexpr const char* winfreeObj = "Win/FlyCoin";

    void awake() override;
    void onDestroy() override;
    void update() override;

    /// Pays the new stars' gold unless the level's result has paid it, sends the board away and starts the screen.
    void PlayWinAnim();
    /// Pays the gold of the won level's new stars, once for this screen. The step that saves the level's result
    /// calls it, so that a game closed or killed before the screen comes in keeps the result and its gold together.
    void payNewStars();
    /// The stars and everything after them; the win-streak panel calls it when it closes.
    void PlayStarAni();
    void OpenAdForWinUI();
    /// The video's reward: 5 gold, once per level.
    void ResAdForWinUI();
    void NextBtnCallBack();
    void OnWinUIClose();

    /// Pays 1 gold for each star up to `stars` that this level has not paid for before; returns the gold paid.
    static int GoogleRewardGBForWin(int level, int stars);
    /// Adds the gems of the new stars among the first `stars` of `level` to the piggy bank; returns the indices
    /// (0 to 2) of the stars that gave a gem.
    static std::vector<int> fillPiggyBank(int level, int stars);
    /// The screen is on its way in (the buttons are not there yet and no panel waits for the player), or a press
    /// of one of its buttons is about to act.
    bool busy() const;

private:
    engine::Routine sequence();
    engine::Routine starsAndAfter();
    engine::Routine piggyBank();
    engine::Routine coinFlight(engine::Ref<engine::Node> coin, int shownGold);
    void OpenNextBtn();
    void bindButton(engine::Node* button, void (WinScreen::*handler)());
    void slideAway();
    int shownGold() const;
    int level() const;

    engine::Node* Page = nullptr;
    std::array<engine::Node*, 3> Star{};
    engine::Text* TitleText = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Text* GbNumberText = nullptr;
    engine::Node* score = nullptr;
    engine::Node* Next_Btn = nullptr;
    engine::Node* Free_Btn = nullptr;
    engine::Node* FreeImage = nullptr;
    engine::Node* ExitBtn = nullptr;
    engine::Node* zhuaniObj = nullptr;
    int feizhuStar = 0;
    std::optional<int> starGold_;  // paid for the new stars of this win, once paid
    float delayTime = 0.5f;
    float hasVideoTime = -5;
    bool bplayZhu = false, bendZhu = false;
    bool running_ = false, starsStarted_ = false, buttonsShown_ = false, leaving_ = false;
    bool pressPending_ = false;  // a button was clicked and acts once its press animation is over
};

}  // namespace results
