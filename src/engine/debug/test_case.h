#pragma once
/// A test script for the immediate-mode interface: it logs a note when it starts and shows one button, "Event",
/// at (150, 100), 500 x 100 pixels, whose press makes a short list of words and does nothing else with it.
#include "engine/debug/gui_component.h"

namespace engine {

class TestCase final : public GuiComponent {
public:
    void start() override;
    void gui(Gui& gui) override;

    /// How often the button was pressed.
    int presses() const { return presses_; }

private:
    int presses_ = 0;
};

}  // namespace engine
