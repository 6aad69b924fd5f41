#pragma once
/// The immediate-mode debug interface that a `GuiComponent` draws with each drawn frame: windows, lines of text,
/// buttons, switches and scrolled regions. Positions and sizes are game-screen pixels (origin top left, y down).
/// It lives only while a frame is being built; the component gets it in `gui`.
#include "engine/core/geometry.h"

#include <string_view>

namespace engine {

class Gui {
public:
    /// A window with a title bar that drags it. `rect` places it; after a drag or a resize it holds where the
    /// window is now. End it with `endWindow` whatever this returns; false means that nothing in it shows.
    bool beginWindow(std::string_view title, Rect& rect);
    void endWindow();
    /// A bare region at `rect` with no frame or title, for a lone button.
    void beginBare(std::string_view id, Rect rect);
    void endBare() { endWindow(); }

    void text(std::string_view line, Color color = Color::white());
    /// True in the frame in which it was clicked. A hint, when given, shows while the pointer is over it.
    bool button(std::string_view label, Vec2 size = {0, 0}, std::string_view hint = {});
    /// A check box that flips `on` when clicked; true when it did.
    bool toggle(std::string_view label, bool& on, std::string_view hint = {});
    /// The next item goes on the same line.
    void sameLine();

    /// A region that scrolls by the wheel and its bar, filling the window's width and all but `leaveBelow` pixels
    /// of the height left.
    void beginScroll(std::string_view id, float leaveBelow = 0);
    void endScroll();
};

}  // namespace engine
