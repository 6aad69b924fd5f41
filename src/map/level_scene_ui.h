#pragma once
/// The world map's overlay: the top bar with the gold, the lives and the total of stars, the side menu with its
/// toggle, the side groups of feature buttons, the button back to the current level and the booster tip. While the
/// map shows, it brings the saved lives up to date with the refill clock every second; after a reward it flies
/// coins and lives into the counters and counts the gold up. Publishes itself in `action` when it starts.
///
/// Its node (`Templates/Map/LevelSceneUI`) holds its widgets by name anywhere below it: "TopPanel" with
/// "GoldGameParent", "LoveText", "BangStar", the flight targets "GoldIcon", "LiveIcon" and "staIcon", and the
/// hidden countdowns "LoveTimeObj" ("Time0", "TimeFull") and "LoveInfiniteTimeObj" ("Time"); the menu "ExtendObj"
/// with "Setting_Btn_01" to "Setting_Btn_05", its toggle "SetBtn" ("SetBtnSprite0" open, "SetBtnSprite1" closed) and
/// its dimmer "MaskBg"; the groups "ParentLeft" and "ParentRight"; "SetMapTopBtn"; "MapRewardTip1" with
/// "MapRewardTipImg" and "MapRewardTipText". A button whose panel the game does not have is never shown.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace map {

class LevelSceneUI final : public engine::Component {
public:
    /// The live overlay; null outside the map.
    static inline engine::Ref<LevelSceneUI> action;
    /// The side menu is open.
    static inline bool bLevelOpenBtn = false;
    static inline bool OpenActivity = true;
    /// A menu movement runs; the movement's end clears it.
    static inline bool Opening = false;

    /// A second toggle of the menu within this many milliseconds is ignored.
    static constexpr int menuGuardMs = 500;
    /// The back-to-current button shows this far (content units) from the current level's resting place.
    static constexpr float backButtonDistance = 500;
    /// How high on its page the back-to-current button puts the current level at least.
    static constexpr float backRestAtLeast = 400;
    static constexpr float tipSeconds = 2;
    static constexpr float countStepSeconds = 0.001f;
    static constexpr int refillLivesMax = 5;
    /// The side groups stay above the menu's dimmer while it is open.
    static constexpr int sideGroupsOrder = 100;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Counters.
    /// The gold number and the lives' "+" state, after every grant, purchase and spend.
    void RefreshUI();
    /// After today's sign-in reward is paid: the counters refresh and the sign-in button's dot goes.
    void signedIn();
    void InitUserInfo();
    /// The gold text shows the saved gold.
    void ResEn();
    /// The menu's labels, in the interface language: at start and after the language changed.
    void ResLang();
    /// Stars: the total is recomputed from the levels' stars while it reads 0.
    void LoadStars();

    // The lives clock.
    /// Brings the saved lives up to date with the refill clock; `iRtime` becomes the seconds until the next life.
    void CalcTime();
    /// The countdown text of the next life (kept hidden: the number is what the player sees).
    void LoadTime();
    /// The lives text shows the saved lives.
    void LoadLove();
    /// Hours, minutes and seconds, or minutes and seconds, zero-padded and joined by ":".
    static std::string clockText(std::int64_t seconds, bool withHours);

    // Flights and the count-up.
    /// The number of coins and their spread for a gold amount.
    struct CoinSpread {
        int coins;
        float spread;
    };
    static CoinSpread coinsFor(int amount);
    /// Flies coins worth `iGold` from the middle of the screen into the gold counter; each landing may start the
    /// count-up. Nothing in the level scene.
    void CreateGoldIcon(int iGold);
    /// Flies five lives into the lives counter.
    void CreateLiveIcon(int iLive);
    /// Flies one star from (x, y) of the overlay into the stars counter.
    void CreateStary(int iLive, float x, float y);
    /// Counts the shown gold up to the saved gold in steps of `iPercentage` (at least 1), then by ones; ignored
    /// while a count-up runs.
    void IEUpdateGold(int iPercentage);

    // The side menu.
    /// Opens the menu, or closes it when open; ignored within 500 ms of the last toggle and while one moves.
    void OpenBtn();

    // Feature buttons and the rest that others call.
    /// The gold shop; `ClickOpenDaojuUI` opens it without the button sound.
    void OpenShop();
    void ClickOpenDaojuUI();
    /// The lives shop, told the seconds to the next life.
    void OpenBuyLivesUI();
    void LoadAdNeedTime();
    /// The free-gold video: asks for the rewarded video "AdFree".
    void OpenAdFree();
    /// The free-gold button takes presses again (the native side says a video is ready).
    void freeGiftClickable();
    void CheckLotteryTime();
    /// Hides the lottery button's dot once today's spin has been drawn.
    void hideLotteryDot();
    void ResChallenge();
    void CloseActivity();
    void ShowViewUI();
    void SetLevelSceneUIOpenUI(bool open) { bOpenUI = open; }
    /// The booster tip of the last booster tip pressed on the map, hidden again after 2 s.
    void ShowMapRewardTip1();
    /// Scrolls back to the current level.
    void SETMAP();
    /// The gift-pack button's press: the coin carnival, without a sound. (The button itself stays hidden.)
    void OpenGoogleLB();

    /// Shown gold, and whether it counts up now.
    int iNowGold = 0;
    bool isUpdate = false;
    /// Seconds until the next life.
    int iRtime = 0;
    std::string sTime;
    bool iTimeOut = true;
    /// When the free-gold button's state was last refreshed, and how often it is (game seconds).
    float hasVideoTime = -5;
    float delayTime = 1;
    bool bOpenUI = true;
    /// Coins on their way to the gold counter; a refresh meanwhile leaves the number to the count-up.
    int coinsInFlight = 0;

private:
    engine::Node* widget(std::string_view name) const;
    engine::Text* textOf(std::string_view name) const;
    void setText(std::string_view name, const std::string& text) const;
    void show(std::string_view name, bool shown) const;
    bool inLevelScene() const;
    /// Shows the button only when the game has the panel that it opens, and wires its press.
    void wirePanelButton(std::string_view name, std::string_view panelType, bool closeMenuFirst);
    void wireButtons();
    void wireLivesButton();
    /// Whether the lives' "+" is offered: lives below the most that refill, and no unlimited lives running.
    bool livesShopOffered() const;
    void refreshFreeGift();
    void startLives();

    engine::Routine livesRoutine();
    engine::Routine unlimitedRoutine();
    engine::Routine countUp(int step);
    engine::Routine flyCoins(int iGold);
    engine::Routine flyLives(int iLive);
    engine::Routine hideTipLater();
    engine::Routine adWait();
    engine::Routine lotteryWait();
    engine::Routine setMapRoutine();

    void updateBackButton();
    void closeMenuOnPressOutside();

    engine::Node* top_ = nullptr;
    engine::Node* menu_ = nullptr;
    engine::Node* toggle_ = nullptr;
    engine::Node* mask_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
    engine::Node* backBtn_ = nullptr;
    engine::Node* tip_ = nullptr;
    engine::RoutineId tipRoutine_ = 0;
};

}  // namespace map
