#pragma once
/// The button of one pre-level booster on the level-start panel: its picture and count, a plus when none is
/// held, a lock with the level that opens it, and a tick when it is chosen for the next level. Choosing sets the
/// data manager's flag that the level screen's deliveries read and consume.
///
/// Its node has a `Button` and the children "BtnBg" (the slot), "SkillImg" (the picture), "Prop/SkillCount" (the
/// count), "SelectImg" (the tick), "addimage" (the plus), "SkillOpenRemark" (the lock's text) and "xianshi" (the
/// timed marker, optional).
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hud {

class SkillPlayBtn final : public engine::Component {
public:
    int iSkillType = 9;  // 9, 10 or 11: the lock numbers of the +5 moves, the striped candy and the colour ball
    bool bSelect = false;
    static constexpr const char* lockedSlot = "kit/kit/traySlot";  // tinted grey while locked
    static constexpr const char* iconPrefix = "ui/level/boosters_icon_";

    void configure(const engine::Fields& fields) override;
    void awake() override;
    /// Sets the button up for booster 9, 10 or 11; the level-start panel calls it as it opens.
    void InitSkill(int number);
    /// A press: nothing while locked; with none held the booster shop's choice is set; else chosen or not.
    void ClickSelect();
    bool locked() const;

private:
    int preLevelIndex() const { return iSkillType - 8; }  // 1, 2 or 3
    bool& chosenFlag() const;

    engine::Node* SkillImg = nullptr;
    engine::Node* Prop = nullptr;
    engine::Text* SkillCount = nullptr;
    engine::Node* SelectImg = nullptr;
    engine::Node* addimage = nullptr;
    engine::Text* SkillOpenRemark = nullptr;
    engine::Node* BtnBg = nullptr;
    engine::Node* xianshi = nullptr;
};

}  // namespace hud
