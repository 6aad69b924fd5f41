#pragma once
/// The overlay of the level scene: the dark mask behind an aimed booster, the praise words that pop up over the
/// board after a cascade, and the gold count and treasure-chest progress that the win screen shows at its top.
/// Publishes itself in `action` when it starts.
///
/// Its node (`Templates/Level/GameUI`) holds "SkillMaskBg", "Panel/Text_anim" (the praise word's animator, with
/// the word in "Word" and the particles placed below it), "WinTopObj" with "Gold/Count" and the chest row "Chest"
/// ("Count", "Bar/Fill", "Open").
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace hud {

class GameUI final : public engine::Component {
public:
    static inline engine::Ref<GameUI> action;
    static constexpr int chestLevelsOpen = 20;  // above this the chest waits for the piggy bank's steps
    static constexpr float chestFillWait = 0.1f, chestFillTick = 0.05f, chestFillStep = 0.03f;

    bool clickBaoxiang = true;  // blocks the chest button on later levels until the win screen clears it
    float nextamount = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// The mask behind an aimed booster, with its pop-in; and away again, faded when asked.
    void OpenSkill();
    void CloseSkill(bool bAnimation);
    /// Pops the praise word for a key: good, great, nice, perfect, amazing or wonderful; any other does nothing.
    void ShowEffectText(std::string_view key);
    /// Shows the gold count at the top of the win screen, and refreshes it from the saved gold.
    void ShowWinTopGoldAndBox();
    void ResGB();
    /// On the win screen, grows the chest's fill from what the level's start showed to the saved progress, then
    /// rewrites its text; or recomputes both at once.
    void lineAdd1();
    void ResBaoxiang();
    void ClickOpenBaoxiang();
    void ClickGoldeAdd() {}
    /// The panda's aiming, opened by the panda meter and closed by the board once the panda has been used.
    void OpenBgFrozen();
    void CloseBgFrozen(bool byGuide);

    /// The chest's target: 5 levels for the first chest, 10 for the second, 15 after that.
    static int chestTarget(int chestsOpened);
    /// The praise word's index in the word list, or -1.
    static int praiseIndex(std::string_view key);

private:
    void showChest(float fill);
    engine::Routine growChest();

    engine::Node* SkillMaskBg = nullptr;
    engine::Node* textAnim_ = nullptr;
    engine::Text* word_ = nullptr;
    engine::Node* WinTopObj = nullptr;
    engine::Text* WinTopGoldText = nullptr;
    engine::Text* BaoxiangText = nullptr;
    engine::Image* BaoxiangLine = nullptr;
    engine::Node* BaoxiangOpenObj = nullptr;
    engine::Ref<engine::Node> pandaIcon_;
};

}  // namespace hud
