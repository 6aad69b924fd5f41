#pragma once
/// The shared animations of the interface, on one persistent component that other code reaches through `action`:
/// the press feedback and idle pulse of buttons with the global click guard, the entrances and exits of the
/// full-screen windows and the end step that decides what opens after a window closes, the flights of goal icons into
/// their counters (the last landing wins the level), the flights of a reshuffle's pieces, the reward display, the box
/// effects and the booster overlays.
///
/// The click guard is `DataManager::bClick`: a guarded press clears it and sets it again 0.5 s later, and guarded
/// buttons do nothing while it is clear.
///
/// The first instance woken publishes itself and keeps its root across scene loads, so it sits on a root of its own;
/// a later copy (the same scene loaded again) destroys its node.
/// Its fields name the templates of the reward display: `Bgmask` (the dark backing), `lightObj_` (the light behind an
/// icon), `AwardImgObj` (one reward icon, with a count text "num") and `BoxRewardObj`.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/enum_ui_type.h"

#include <string>
#include <vector>

namespace session {
class Bubble;
}
namespace board {
class TopObj;
}

namespace ui {

class BaseUIAnimation final : public engine::Component {
public:
    /// The live instance; null before one wakes.
    static inline engine::Ref<BaseUIAnimation> action;
    /// The live instance, made on the persistent host (with the shipped reward templates) when none was placed.
    static BaseUIAnimation& instance();
    /// Set to 1 when a centre board comes in.
    static inline int iparUI_winStar = 0;

    static constexpr float clickGuardTime = 0.5f;
    static constexpr float windowBlur = 0.5f;
    /// The picture of reward item N is this and N ("items/items/item3").
    static constexpr const char* awardPicturePrefix = "items/items/item";

    void configure(const engine::Fields& fields) override;
    void awake() override;

    // Buttons.
    /// Pops `obj` from nothing to its scale in 0.5 s (out-back); with `bloop` the idle pulse follows.
    void CreateButton(engine::Node* obj, bool bloop);
    /// The idle pulse without end: to (1.04, 0.95) in 1 s and, from 1 s later, to (0.95, 1.04) in 1.2 s.
    void ButtonPingpong(engine::Node& obj);
    /// The guarded press: clears the guard, plays "button", squashes and bounces back, and sets the guard 0.5 s on.
    void ClickButton(engine::Node& obj);
    engine::Routine SetClickState();
    /// One cycle of the idle pulse (2.2 s), for the callers that restart it themselves.
    static engine::Tween pulse(engine::Node& obj);
    /// The squash of a press: five scale tweens started together, the last started winning while it runs.
    static engine::Tween squash(engine::Node& obj);

    // Windows: their child "Panel" slides; the centre boards also fade their child "mask".
    void StartAnimation(engine::Node& obj);
    void ReleaseAnimation(engine::Node& obj, EnumUIType type);
    void StartAnimation_PLAY(engine::Node& obj);
    void StartAnimation_CenterUI(engine::Node& obj, bool bpandaImg);
    void ReleaseWinEndPanel(engine::Node& obj, EnumUIType type);
    void ReadWinStart() { iparUI_winStar = 1; }
    /// After a window's exit: the manager releases it, then the first rule that applies may open the next window.
    void End(EnumUIType type);

    // Goal icons.
    /// A goal icon leaves the board: it pops from half size to 1.1 in 0.1 s, then the level session sends it on.
    void GatherAnimation(engine::Node& gameObj, engine::Vec2 pos, int row, int col, const std::string& key,
                         session::Bubble& bubble);
    /// Hands a popped icon to the level session, which flies it to its counter.
    void EndAnimation(const engine::Ref<engine::Node>& gameObj, engine::Vec2 pos, int row, int col,
                      const std::string& key, const engine::Ref<session::Bubble>& bubble);
    /// Flies the icon along a smooth curve through `pos` (in its parent's units) in `fspeed` seconds, easing in, and
    /// lands it on `bubble`. A first point where the icon already is starts the curve.
    void FlyAnimationNew(engine::Node& obj, std::vector<engine::Vec2> pos, float fspeed, session::Bubble& bubble);
    /// The landing: the counter shows one less, the level's collected count and the saved count of collected colours
    /// go up, the landing sound plays, the icon goes, and the level is won once every counter is below 1. A counter
    /// that has gone with its scene only loses the icon.
    void EndFlyNew(engine::Node& candy, session::Bubble* bubble);

    // Reshuffle flights, in the board's units.
    /// The point half way from `Start` to `End`, raised by `r`.
    static engine::Vec2 GetCenterPost(engine::Vec2 Start, engine::Vec2 End, float r);
    /// The point half way, pushed sideways by the run over `r`: to the right of the way, or to its left with
    /// `_bOrientation`.
    static engine::Vec2 GetCenterPost(engine::Vec2 Start, engine::Vec2 End, float r, bool _bOrientation);
    /// Gathers a piece at `CenterPos` in `fDuration` seconds, drawn above the board from 0.2 s on. The automatic
    /// reshuffle's pieces take a low arc and their landing lets the overlay's `candy_in` know; the booster's are
    /// tossed high first.
    void CandyShuffle(engine::Node& obj, engine::Vec2 CenterPos, float fDuration, int x, int y, bool bAuto);
    /// Deals a piece out to `ToPos`, drawn above the board, in its distance over 10 plus `fDuration` seconds.
    void CandyShuffleOut(engine::Node& obj, engine::Vec2 ToPos, float fDuration, int x, int y, bool bauto);

    // Rewards.
    /// Up to six rewards (item numbers and counts, index by index) as icons that pop in one after another over
    /// `obj`, or over the scene's "Canvas" without one; lists of another length, or of two lengths, show nothing.
    void ShowProp(const std::vector<int>& Ltype, const std::vector<int>& Lnum, engine::Node* obj = nullptr);
    engine::Routine IECreatAward(engine::Ref<engine::Node> obj, int type, int num, engine::Vec2 pos, float fTime,
                                 bool bAddMask);

    // The map's flights and menu.
    /// A coin pops in after a random moment of up to 0.5 s and, 1 s later, flies in 0.5 s to `pos` (a world
    /// position); its landing goes on to `EndGoldAnimation`.
    void GoldAnimation(engine::Node& obj, engine::Vec2 pos, int iPercentage);
    /// The coin goes and the map's gold counts up by `iPercentage` a step.
    void EndGoldAnimation(engine::Node& obj, int iPercentage);
    /// The same flight for a life or a star, which goes when it lands.
    void LiveAnimation(engine::Node& obj, engine::Vec2 pos, int iPercentage);
    void EndLiveAnimation(engine::Node& obj);
    /// The map's side menu grows up from its foot with its entries popping in one after another, or folds away;
    /// either clears the map's `Opening` when it ends (`EndHideBtn`).
    void LevelOpenBtn(engine::Node& menu, const std::vector<engine::Node*>& buttons);
    void LevelHideBtn(engine::Node& menu, const std::vector<engine::Node*>& buttons);
    static void EndHideBtn();
    static constexpr float menuOpenSeconds = 0.25f, menuHideSeconds = 0.18f, menuEntryStagger = 0.05f;

    // Boxes.
    /// The box's particles are drawn in front (order 6); the box goes 2 s later.
    void effectsBox(engine::Node& SpriteTmpBox);
    /// Shows `obj` growing from a tenth to 1.3 in 0.2 s and back to 1 in the next 0.2 s.
    void BoxCreateAnimation(engine::Node& obj);

    // Covers.
    /// The cover's picture shrinks to nothing in 0.2 s (out-back); then the cover leaves the cover grid's cell
    /// (x, y), if it still holds it, and goes.
    void DestroyTopAnimation(board::TopObj& obj, int x, int y);
    /// The same shrink, then only the cover goes.
    void DestroyTopAnimation2(board::TopObj& obj, int x, int y);
    static constexpr float coverShrinkSeconds = 0.2f;

    // Booster overlays: each plays "item_use" and brings its parts in.
    void OpenSkillblackBackgroundTop(engine::Node* bgTop) { MergeOpenSkillAnmation(nullptr, nullptr, bgTop); }
    void OpenSkillblackBackgroundCenter(engine::Node* bgCenter) { MergeOpenSkillAnmation(nullptr, nullptr, bgCenter); }
    void OpenSkillblackBackgroundDown(engine::Node* bgDown1) { MergeOpenSkillAnmation(nullptr, nullptr, bgDown1); }
    void OpenSkillIcon(engine::Node* SkillObj, engine::Node* btn) { MergeOpenSkillAnmation(SkillObj, btn, nullptr); }
    /// The booster grows from small in 0.7 s (out-bounce); the button, from 0.4 s on, in 0.5 s (out-back); the
    /// background fades in from nothing in 0.5 s.
    void MergeOpenSkillAnmation(engine::Node* skillObj, engine::Node* btn, engine::Node* bg);

    std::string Bgmask = "Panels/Award/Mask";
    std::string AwardImgObj = "Panels/Award/Icon";
    std::string lightObj_ = "Panels/Award/Light";
    std::string BoxRewardObj;
    /// Goal icons in flight; the out-of-moves hand-off waits for them.
    int flyCount = 0;
    static constexpr int flyingPieceOrder = 101;

private:
    engine::Routine windowEntrance(engine::Ref<engine::Node> panel);
};

}  // namespace ui
