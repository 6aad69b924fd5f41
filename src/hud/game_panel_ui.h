#pragma once
/// The level screen: the moves left, the level number, the score bar with its three stars, the five in-level
/// booster buttons with their counts and locks, the pause button and the panda meter. It is a full-screen window
/// (`EnumUIType::GamePanelUI`) that the level's start step opens and that lives as long as the level scene; it
/// publishes itself in `action` so that the level session, the boosters, the tutorial and the panels reach it.
///
/// At its start it also delivers what the player brought into the level (the pre-level boosters, the win-streak
/// and retry rewards, each flying onto a plain candy one after another), and it runs the out-of-moves check: at no
/// moves left it waits for the board to settle and then, unless the level was won meanwhile, hands the level to
/// the continue offer.
///
/// The template (`Templates/UI/GamePanelUI`) names the widgets that the code reads; see `docs/game/level_screen.md`.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "ui/base_ui.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace session {
enum class Put_SkillType;  // the booster kinds, numbered as the inventory numbers them (1 spoon ... 5 cream)
}

namespace hud {

class SkilliNumber;
class PandaSkill;

/// One of the eight things that a level start can deliver, in the order of the timetable.
enum class Delivery { FiveMoves, BoosterBall, StreakBall, BoosterStripe, StreakT, StreakL, RetryStripe, RetryL };

class GamePanelUI final : public ui::BaseUI {
public:
    static inline engine::Ref<GamePanelUI> action;

    // Timings of the screen.
    static constexpr float movesDelayAfterSwap = 0.68f;  // the game loop's delayed moves display
    static constexpr float firstDelay = 2;               // the deliveries' timetable starts here
    static constexpr float starSoundDelay = 1.4f;
    static constexpr float starFlight = 1;
    static constexpr float starShowDelay = 0.6f;
    static constexpr float bottomBarDrop = 80;  // design pixels, without a banner under it
    static constexpr float resumeTry = 0.01f, resumeTryFor = 2;
    static constexpr int guideOrder = 1001, mascotOrder = 99;
    static constexpr int overlayOrder = 100, liftedOrder = 101;

    float delayTime = firstDelay;
    bool isOpenLoseBuyStep = false;                     // the continue offer was opened for this level
    std::array<bool, 3> _parUI_star{true, true, true};  // star n not yet shown in this level
    glm::ivec2 Vector2Pos{0, 0};                        // (row, col) of the last random placement

    // Widgets read from the template.
    engine::Text* imovetext = nullptr;
    engine::Text* lvtext = nullptr;
    engine::Text* GameScoreText = nullptr;
    engine::Text* Game_Interface_Moves = nullptr;
    engine::Image* Scoreprogress = nullptr;
    std::array<engine::Node*, 3> stars{};         // star1 to star3: the gold star over each empty place
    std::array<engine::Node*, 5> skillButtons{};  // by booster number less one
    std::array<SkilliNumber*, 5> skillBadges{};
    engine::Node* img_buttom = nullptr;
    engine::Node* _img_buttom = nullptr;
    engine::Node* Moves_Img = nullptr;
    engine::Node* bushuObj = nullptr;
    engine::Node* AddMove3 = nullptr;
    engine::Node* AddMove5 = nullptr;
    engine::Node* iMove_Num3 = nullptr;
    engine::Node* Pause_Btn = nullptr;
    PandaSkill* panda = nullptr;

    // Templates the screen makes copies of.
    static constexpr const char* par_Goal_star = "Level/StarFly";
    static constexpr const char* parUI_star = "Level/StarBurst";
    static constexpr const char* fx_prop = "Level/BoosterGlow";
    static constexpr const char* fx_addmove = "Level/AddMovesBurst";
    static constexpr const char* fx_star_fly = "Level/MovesStar";
    static constexpr const char* Candy4 = "Level/FlyStriped";
    static constexpr const char* Candy5 = "Level/FlyColourBall";
    static constexpr const char* CandyLZhadan = "Level/FlyL";
    static constexpr const char* CandyLXZHADAN = "Level/FlyT";
    // The booster buttons' looks: unlocked in screen order (spoon, shuffle, brush, dropper, cream), and locked.
    static constexpr std::array<const char*, 5> SkillSp{"ui/level/spoon", "ui/level/shuffle", "ui/level/brush",
                                                        "ui/level/dropper", "ui/level/cream"};
    static constexpr const char* SpriteSuo = "kit/kit/padlock";

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::GamePanelUI; }
    void awake() override;
    /// Replaces the window's own start: the level screen neither marks a window open (the board takes input under
    /// it) nor plays an entrance.
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // Called by the level session, the game loop and the panels.
    /// Shows `imovie` as the moves left, after `dtime` seconds when that is above 0.1, else at once.
    void SetMovesView(int imovie, float dtime);
    /// Once the level data is ready: lowers the bottom bar without a banner, and drops the mascot where it has no
    /// room.
    void _Start();
    void SetSprite_Num(int ispNumber, float dtime);
    /// The score bar for the star band reached (0 to 3) and the progress inside it.
    void UpdateScoreprogressUI(int iStar, float iProgress);
    /// The out-of-moves check.
    void OpenResultUI();
    void OpenSkill(bool isPanda);
    void CloseSkill(bool bAnimation, bool isPanda);
    void LiftCanvas(session::Put_SkillType type);
    void RemoveCanvas(session::Put_SkillType type);
    void ResetSkillIcon(session::Put_SkillType type);
    void ResetSkillIconAll();
    /// Unlocks a booster button; `index` counts in screen order (1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream).
    void unSkill(int index);
    void DescMoves_Img();
    void GuideEnhanceSprite();
    void GuideRestoreSprite();
    void GuideEnhanceSpritePanda();
    void GuideRestoreSpritePanda();
    /// Whether the player may act now: an idle board in a live level, nothing flying or carried, moves left, the
    /// deliveries over, no booster running and the panda mode off.
    bool CheckUseSkill() const;
    /// Whether a clear-screen wheel on the board is spinning.
    bool isUseQP() const;
    void Playlianzi() {}
    void SetIsOpenCDKeyPanel() {}

    // Button handlers.
    void Pause();
    void PauseClick();
    void spoonSkill();
    void skill_dropper();
    void skill_brush();
    void skill_xipai();
    void skill_cream();
    void OpenpandaSkill();
    void DebugWinButton();
    void Debug1();

    /// The cell for the next delivery (see the placements), or none.
    std::optional<glm::ivec2> GetVector2Pos();
    /// The seconds that the deliveries keep the player from pausing and using boosters, for the flags set now.
    static float blockingTime();
    /// Whether the win-streak rewards count on this level: it has not been passed before.
    static bool firstVisit();

private:
    void findWidgets();
    void bindButtons();
    void applyLocks();
    void setLocked(int number, bool locked);
    void setMovesText(int moves);
    void showLevelNumber();
    void UpdateStar(int band, float progress);
    void showStar(int n);
    void onBoosterButton(int number);
    bool pauseRefused() const;
    bool boosterRefused() const;
    engine::Node* buttonOf(session::Put_SkillType type) const;

    engine::Routine movesLater(int moves, float delay);
    engine::Routine starSound();
    engine::Routine clearBlocking(float seconds);
    engine::Routine deliver(Delivery what);
    engine::Routine flySpecial(Delivery what, glm::ivec2 cell);
    engine::Routine fiveMoves();
    engine::Routine outOfMoves();
    engine::Routine afterResume();
    engine::Routine boosterAfterPress(int number);
    void startDeliveries();

    std::array<engine::Ref<engine::Node>, 5> glows_{};
    bool checking_ = false;  // an out-of-moves check is running
};

/// The cells that a delivery may land on, in the order that the pick counts them; see the placements.
std::vector<glm::ivec2> deliveryCandidates(int rememberedRow, int rememberedCol);
/// Whether a delivery may land on (row, col): a plain candy without a cover, or a covered cell that is empty or
/// holds a plain candy.
bool deliveryEligible(int row, int col);

}  // namespace hud
