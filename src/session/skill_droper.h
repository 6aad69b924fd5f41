#pragma once
/// The coloured drop that the dropper booster sends to each piece it takes: a drop picture on its child "main" and
/// a trail of sparkles on "main/particle". `SetStyle` colours it after the dropper's target.
///
///     "Skill_droper": {}                                        // one white drop, tinted
///     "Skill_droper": { "pictures": ["items/items/drop", ...] }  // or one picture for each colour, 1 to 6
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace session {

class Skill_droper final : public engine::Component {
public:
    static constexpr int maxColour = 6;
    std::vector<std::string> pictures;  // entry colour - 1 is the drop of that colour; none: the drop is tinted

    void configure(const engine::Fields& fields) override;
    /// Shows the drop of colour `colour` (1 to 6) and tints its trail; any other colour keeps it as it is.
    void SetStyle(int colour);
};

}  // namespace session
