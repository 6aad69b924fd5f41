/*
 * Builds a level's hint from its table row: InitUI creates the animation template, splits the row
 * into parallel lists and checks them. A single clip then loops by itself, while several are
 * turned by the HintAnimation routine, which uses one index for clip, caption and time.
 */
#include "hud/panels/hint_panel.h"

#include "engine/clip/animator.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "ui/ui.h"

#include <string_view>

namespace hud {

namespace {

using foundation::DataManager;

// Splits at each bar and keeps empty parts: "a|b" gives two parts, "a|" gives "a" and an empty
// one, and an empty text gives one empty part. The result therefore has at least one entry.
std::vector<std::string> splitBar(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        // Without a further bar the count is huge, and substr cuts it to the rest of the text.
        parts.emplace_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

}  // namespace

void HintPanel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.OKText_Text->node(), "Hint_OK");
    foundation::SetLanguageText(detail.title_Text->node(), "Hint_Title");

    const std::string level = std::to_string(DataManager::iSelectNowLv);
    const foundation::TableRow* found = DataManager::Instance().dDataGameGuide.find(level);
    if (!found) {
        // Only levels that bring a new obstacle have a hint.
        engine::log::info("level {} has no hint pages", level);
        ui::UI::Instance().ClosePanel(*this, false);
        return;
    }
    const foundation::TableRow& row = *found;
    const int number = foundation::toInt(row.text("Number"));
    // The number indexes a fixed array, so it is checked before use; with one template only 0
    // passes.
    if (number < 0 || number >= int(N_POS3s.size()))
        throw engine::Error("GameGuide row " + level + ": no hint template " + std::to_string(number));
    engine::Node& page = engine::world().instantiate(N_POS3s[std::size_t(number)], detail.pos_Node.get());
    animation_ = engine::Ref<engine::Animator>(page.require<engine::Animator>());

    ANames = splitBar(row.text("Animation"));
    Explains = splitBar(row.text("Explain"));
    ATimes.clear();
    for (const std::string& seconds : splitBar(row.text("ATime"))) ATimes.push_back(foundation::toFloat(seconds));
    // ANames sets the number of pages, so the other two lists may be longer but not shorter.
    // HintAnimation indexes them without further checks.
    if (Explains.size() < ANames.size() || ATimes.size() < ANames.size())
        throw engine::Error("GameGuide row " + level + ": each animation needs a caption and a time");

    if (ANames.size() == 1) {
        caption(Explains[0]);
        animation_->play(ANames[0], 0, true);
    } else {
        startRoutine(HintAnimation());
    }
}

engine::Routine HintPanel::HintAnimation() {
    // Runs without an end of its own, wrapping the index: three clips give 0, 1, 2, 0.
    for (index_ = 0;; index_ = (index_ + 1) % int(ANames.size())) {
        animation_->clear();
        animation_->play(ANames[std::size_t(index_)], 0, false);
        caption(Explains[std::size_t(index_)]);
        co_await engine::seconds(ATimes[std::size_t(index_)]);
    }
}

void HintPanel::caption(const std::string& key) {
    foundation::SetLanguageText(detail.GuideText_Text->node(), key);
}

void HintPanel::OnOKButton() {
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace hud
