#pragma once
/// The toast of the ad messages ("No Video available! Check Wifi", "Please connect network!"): a label on a
/// persistent overlay above the loading screen, shown for a given time.
///
///     ads::MyTipView::Show("Please connect network!", 2);
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Text;
}

namespace ads {

class MyTipView final : public engine::Component {
public:
    /// The toast overlay's template; made the first time a toast shows, and kept across scenes.
    static constexpr const char* templateName = "UI/MyTipView";

    /// Shows `text` in front of everything for `seconds`, replacing a toast that still shows.
    static void Show(const std::string& text, float seconds);
    /// The overlay, once made.
    static inline engine::Ref<MyTipView> instance;

    void awake() override;
    void onDestroy() override;
    void ShowTips(const std::string& text, float time);
    /// The text that shows, or empty when the toast is hidden.
    std::string shownText() const;

private:
    engine::Routine YieldClose(float time);

    engine::Ref<engine::Node> tip;
    engine::Ref<engine::Text> lblText;
    engine::RoutineId closing = 0;
};

/// Registers the ad components that templates name.
void registerAdsComponents();

}  // namespace ads
