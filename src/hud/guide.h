#pragma once
/// The driver of a level's tutorial: it reads the level's script one step at a time, lets the board settle, then
/// shows the step on its overlay (`GuideUI`): the dark mask, the mascot's bubble, the next button or the hand that
/// shows the guided swap, and the pieces and level-screen parts lifted above the mask. A step ends with the next
/// button, with the guided swap (the only swap the board takes while such a step shows; no swap is taken during
/// any other step), or with a tap on the full panda meter during the panda step. One per level scene, published in
/// `action`.
///
/// A broken script (missing, a missing key, a grid smaller than the board) ends the tutorial with one error logged
/// and leaves the board playable.
#include "board/level/level_manager.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace hud {

class GuideUI;

class Guide final : public engine::Component {
public:
    static inline engine::Ref<Guide> action;
    /// The overlay's template.
    static constexpr const char* GuideUIObj = "Tutorial/GuideUI";
    /// `iSetp` at or past this: the tutorial is over.
    static constexpr int finished = 100;

    engine::Ref<engine::Node> _GuideUI;     // the live overlay
    engine::Ref<engine::Node> GuideParent;  // shown only while a step waits for the guided swap
    engine::Ref<GuideUI> GuideUIScript;
    int isguideCandyContr = 0;
    std::string BtnText;
    std::string sText;
    int sTextX = 0, sTextY = 0;
    std::string SpecialUI;
    bool ClickPanda = false;
    bool isOpenGuide = false;
    std::optional<board::LayerGrid> GuideObj;  // [row][col], row 0 at the bottom
    int iSetp = 1;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Starts the tutorial: the idle hint goes off and the overlay comes up with the first step.
    void StartGuide();
    /// Opens the level's hint panel 0.1 s later.
    void StartGuide2();
    /// Shows the next step, ending the one that shows (or is still being prepared).
    void NextGuide();
    /// The next step, `seconds` from now; the step on show counts as ended at once.
    void NextGuideAfter(float seconds);
    /// The panda meter was tapped during the panda step.
    void ActionNext();
    /// Ends the tutorial: the overlay goes, the idle hint comes back.
    void CloseGuide();
    /// Reads step `iSetp` of the script into the fields above; past the last step sets `iSetp` to `finished`.
    void InitData();
    bool GET_PANDASKILL() const { return _PANDASKILL; }
    void SET_PANDASKILL(bool on) { _PANDASKILL = on; }

    /// Whether the board takes the swap of the cells (r1, c1) and (r2, c2) now: always when no tutorial runs;
    /// during one, only the guided swap of the step on show.
    bool allowsSwap(int r1, int c1, int r2, int c2) const;
    /// The guided swap was made: the next step follows.
    void GuideIE();
    /// A step is read and being prepared: the board settles under it and it is not on show yet.
    bool preparing() const { return isOpenGuide && !shown_; }

private:
    engine::Routine stepRoutine();
    engine::Routine settleBoard();
    engine::Routine afterSwap();
    engine::Routine nextAfter(float seconds);
    engine::Routine openHint();
    void showStep();
    void liftSpecial(bool lift);
    bool marks(int row, int col, int mark) const;
    void stopStep();

    engine::RoutineId step_{};
    bool shown_ = false;
    bool _PANDASKILL = false;
};

}  // namespace hud
