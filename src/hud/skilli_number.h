#pragma once
/// The count badge on a corner of an in-level booster button: the number held on a red badge, or, with none
/// left, a green badge with a plus that says more can be had. A small marker shows while a timed copy of the
/// booster runs.
///
/// Its node carries the badge's `Image`, the number in the child "Count", the plus in the child "iImage" and the
/// timed marker in the child "xianshi" (optional). Its field `type` is the booster's number, 1 to 5.
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hud {

class SkilliNumber final : public engine::Component {
public:
    int type = 1;
    static constexpr const char* GreenImg = "kit/kit/badgeGreen";
    static constexpr const char* RedImg = "kit/kit/badgeRed";

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override { Refresh(); }
    /// Reads the count again and shows it.
    void Refresh();

private:
    engine::Image* badge_ = nullptr;
    engine::Text* Count = nullptr;
    engine::Node* addsp = nullptr;
    engine::Node* xianshi = nullptr;
};

/// The boosters held of a number (1 to 5 in-level, 6 to 8 the pre-level ones); 0 for any other.
int boostersHeld(int number);
/// Whether a timed copy of booster `number` runs now.
bool timedBoosterRuns(int number);

}  // namespace hud
