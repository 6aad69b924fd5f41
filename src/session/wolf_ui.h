#pragma once
/// The wolf's life bar on a wolf level: a fill that starts full at "100%" and, when a drop is due, runs down a
/// hundredth at a time to the life it was given, showing the new percentage; at nothing it shows "0%" and goes. The
/// panel that it sits on also holds the pictures of the wolf's goals (`lWolf`). Publishes itself in `wolfui`.
///
/// Its node is the panel of `Board/WolfPanel`: the bar's fill is the Image of "Bar/Fill", the percentage the Text of
/// "Bar/Percent", and the goal slots "Goals/Goal0" to "Goals/Goal3", each with a picture child "Icon".
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace session {

class WolfUI final : public engine::Component {
public:
    static inline engine::Ref<WolfUI> wolfui;
    /// The percentage last shown, as the bar writes it.
    static inline std::string static_fBlood = "100%";

    std::vector<engine::Node*> lWolf;  // the goal slots, in goal order
    engine::Image* wolfBlood = nullptr;
    engine::Text* txtwolfBlood = nullptr;
    bool isUpdateSwtich = false;  // a drop of the bar is due
    float f_aspirine = 1;         // the fill shown
    float f_Now_blood = 1;        // the fill to run down to

    static constexpr float firstWait = 0.001f;
    static constexpr float tick = 0.03f;
    static constexpr float dropStep = 0.01f;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// The life the bar is to show, 0 to 1; nothing below 0.
    void SetBlood(float blood);
    /// Lets the bar run down to the life last set.
    void UpdateBlood() { isUpdateSwtich = true; }
    /// Gives goal slot `index` the picture `picture`; false when there is no such slot.
    bool SetGoalIcon(int index, const std::string& picture);
    /// Lifts the panel over the tutorial's dark mask, and puts it back.
    void GuideEnhanceSprite();
    void GuideRestoreSprite();

private:
    void show(float fill, const std::string& percent);
    engine::Routine drain();
};

/// "100%" for 1, at least "1%" for any life above nothing, as the bar writes a life of 0 to 1.
std::string percentOf(float blood);

}  // namespace session
