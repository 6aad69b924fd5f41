#pragma once
/// Makes a root a screen-space canvas: below it positions are design pixels, and the root fills the screen (at
/// least 720 x 1280 design pixels). With `"match": "width"` it is exactly 720 wide and scaled to the screen's width,
/// for screens laid out to the design's width whatever the window's shape. It follows the screen when it changes.
#include "engine/scene/component.h"

namespace engine {

class Canvas final : public Component {
public:
    enum class Match { screen, width };

    void configure(const Fields& fields) override;
    void awake() override;
    void lateUpdate() override { fit(); }

    Match match() const { return match_; }
    void setMatch(Match match);
    /// Sizes, scales and centres the root for the screen as it is now.
    void fit();
    /// Fits every canvas root; the event system does this before it casts rays, so a resize is seen at once.
    static void fitAll();

private:
    Match match_ = Match::screen;
};

}  // namespace engine
