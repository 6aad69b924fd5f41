#pragma once
/// The toast of the ad messages ("No Video available! Check Wifi", "Please connect network!"): a label on a
/// persistent overlay above the loading screen, shown for a given time.
///
///     ads::MyTipView::Show("Please connect network!", 2);
#include <string>

namespace ads {

class MyTipView {
public:
    /// Shows `text` in front of everything for `seconds`, replacing a toast that still shows.
    static void Show(const std::string& text, float seconds);
};

}  // namespace ads
