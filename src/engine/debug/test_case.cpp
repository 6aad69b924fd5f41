/*
 * Shows one button in a bare region and counts its presses.
 */
#include "engine/debug/test_case.h"

#include "engine/core/log.h"
#include "engine/debug/gui.h"

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Rect buttonRect{{150, 100}, {650, 200}};

}  // namespace

void TestCase::start() {
    log::info("GA.ProfileSignOff();");
}

void TestCase::gui(Gui& gui) {
    gui.beginBare("TestCase", buttonRect);
    // With no padding in the bare region, a button of the same size, 650 - 150 by 200 - 100, fills
    // it.
    if (gui.button("Event", buttonRect.size())) {
        const std::vector<std::string> words{"a", "b", "c"};
        (void)words;
        ++presses_;
    }
    gui.endBare();
}

}  // namespace engine
