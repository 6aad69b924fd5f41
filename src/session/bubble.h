#pragma once
/// One goal counter of the level screen: a jar, the goal object's picture and the count still to collect, which
/// turns into a check mark when the goal is met.
#include "board/level/board_types.h"
#include "engine/scene/component.h"

#include <string>

namespace session {

class Bubble final : public engine::Component {
public:
    int value = 0;    // still to collect; at or below 0 the goal is met
    std::string key;  // the goal object's key

    void start() override;
    void SetBubbleStyle(const std::string& goalKey, board::ObjType objType);
    void SetBubbleNumber(int n);
    /// Lifts the counter over the tutorial's dark mask: the jar, the picture and the digits in orders 1001, 1002 and
    /// 1004. `GuideRestoreSprite` puts them back with the strip they stand on.
    void GuideEnhanceSprite();
    void GuideRestoreSprite();

    /// Design pixels per unit of the digit offsets: the counter's digits are drawn 1.6 times the size they were laid
    /// out for.
    static constexpr float digitScale = 160;

private:
    void setJar();
};

}  // namespace session
