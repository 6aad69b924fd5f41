/*
 * Builds the backpack's grid from what the player holds and shows a remark for a tapped cell.
 * contents lists held items first and timed boosters after them; Res turns the first twelve into
 * new cells and leaves the rest of the grid as empty covers. A tap comes back through ShowRemark,
 * which remembers the cell and its code for OnUseBtn. Using the last lives item of a cell leads
 * back into Res while OnUseBtn is still running.
 */
#include "rewards/beibao_panel.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "rewards/beibao_cell.h"
#include "ui/base_ui_animation.h"

#include <string>

namespace rewards {
namespace {

constexpr float remarkStepSeconds = 0.1f;
constexpr int remarkSteps = 20;
constexpr int oneLife = 1, fiveLives = 5;
// A part of a timed booster's list shorter than this is not an instant.
constexpr std::size_t shortestInstant = 4;
// The cells' grid: four to a row.
constexpr int columns = 4;
constexpr float cellPitchX = 138, cellPitchY = 150, firstCellX = -207, firstCellY = 150;

}  // namespace

// Held items with a count of zero are left out, so later ones move up and the grid has no gaps
// between items.
std::vector<std::pair<int, long long>> BeiBaoPanel::contents() {
    const foundation::UserManager& user = foundation::UserManager::Instance();
    const std::pair<int, int> held[] = {{1, user.getSkill_spoon()},     {2, user.getSkill_xipai()},
                                        {3, user.getSkill_brush()},     {4, user.getSkill_dropper()},
                                        {5, user.getSkill_cream()},     {9, user.getSkill_play(1)},
                                        {10, user.getSkill_play(2)},    {11, user.getSkill_play(3)},
                                        {oneLifeCode, user.getLove1()}, {fiveLivesCode, user.getLove5()}};
    std::vector<std::pair<int, long long>> pairs;
    for (const auto& [code, count] : held)
        if (count > 0) pairs.emplace_back(code, count);
    const std::int64_t now = foundation::Util::GetNowTime();
    const foundation::DataManager& data = foundation::DataManager::Instance();
    for (int n = 1; n <= timedBoosters; ++n) {
        const std::string list =
            data.GetDBKey(std::string(foundation::keys::timedBoosters) + std::to_string(n), std::string_view());
        std::size_t from = 0;
        // The list is cut at its commas. In "1700,1800" the parts start at 0 and 5; after the last
        // part `from` is one past the size, which ends the loop. An empty list gives one empty
        // part, dropped by the length test.
        while (from <= list.size()) {
            const std::size_t comma = std::min(list.find(',', from), list.size());
            const std::string instant = list.substr(from, comma - from);
            from = comma + 1;
            if (instant.size() < shortestInstant) continue;
            long long end = 0;
            try {
                end = std::stoll(instant);
            } catch (const std::exception&) {
                engine::log::error("backpack: timed booster {} has an end \"{}\" that is no number", n, instant);
                continue;
            }
            // With now at 1000, an end of 1100 is listed with 100 seconds left, while 1060 leaves
            // exactly 60 and is not. One booster can add several pairs, one for each instant in
            // its list.
            if (end - now > timedShownAbove) pairs.emplace_back(beibaoScript::timedCodes + n, end - now);
        }
    }
    return pairs;
}

void BeiBaoPanel::InitUI() {
    panel = *this;
    // The remark and its button start hidden and stay so until ShowRemark turns them on.
    detail.RemarkObk_Node->setActive(false);
    detail.UseBtn_Button->node().setActive(false);
    foundation::SetLanguageText(detail.Title_Text->node(), "BeiBao_Title");
    foundation::SetLanguageText(detail.UseText_Text->node(), "BeiBao_Use");
    Res();
}

void BeiBaoPanel::onDestroy() {
    if (panel.get() == this) panel = {};
    BeiBaoPanelBase::onDestroy();
}

void BeiBaoPanel::Res() {
    // Cells are never updated in place: the old ones are destroyed and twelve new ones made, so a
    // reference to an old cell must be tested before use.
    const std::vector<std::pair<int, long long>> pairs = contents();
    if (bres)
        for (engine::Ref<beibaoScript>& cell : DaojuObj_)
            if (cell) cell->node().destroy();
    for (int i = 0; i < cells; ++i) {
        engine::Node& made = engine::world().instantiate(cellTemplate, &*detail.DaojuObjF_Node);
        made.setName("cell" + std::to_string(i + 1));
        // For i = 5 the row and column are both 1, which puts the cell at x = -207 + 138 = -69 and
        // y = 150 - 150 = 0.
        const int line = i / columns;
        made.setPosition({firstCellX + cellPitchX * float(i % columns), firstCellY - cellPitchY * float(line)});
        beibaoScript* cell = made.get<beibaoScript>();
        if (!cell) {
            engine::log::error("UI error :the backpack's cell template has no cell");
            DaojuObj_[i] = {};
            continue;
        }
        cell->owner = *this;
        DaojuObj_[i] = *cell;
        // Pairs after the twelfth get no cell.
        if (std::size_t(i) < pairs.size())
            cell->SetIcon(pairs[i].first, int(pairs[i].second));
        else
            cell->SetIcon(0, 0);
    }
    bres = true;
}

void BeiBaoPanel::ShowRemark(beibaoScript& cell, int icon) {
    const std::string code = std::to_string(icon);
    foundation::SetLanguageText(detail.RemarkName_Text->node(), "BeibaiName" + code);
    foundation::SetLanguageText(detail.RemarkRemark_Text->node(), "BeibaiRemark" + code);
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + code;
    if (engine::world().resources().findPicture(picture))
        detail.Icon_Image->setPicture(picture);
    else
        engine::log::error("backpack: no picture {} for the chosen item", picture);
    _beibaoScript_ = cell;
    icon_ = icon;
    // While a remark is up, another tap changes its texts, its picture and the remembered cell,
    // but does not restart the time it stays.
    if (bRShow) {
        engine::log::info("bRShow return");
        return;
    }
    detail.UseBtn_Button->node().setActive(icon == oneLifeCode || icon == fiveLivesCode);
    detail.RemarkObk_Node->setActive(true);
    bRShow = true;
    startRoutine(hideRemark(*this));
}

// The first wait and twenty more of 0.1 seconds keep the remark up for about 2.1 seconds. It is
// tested after each wait, so the routine ends early when the panel is gone or OnUseBtn has hidden
// the remark.
engine::Routine BeiBaoPanel::hideRemark(engine::Ref<BeiBaoPanel> self) {
    co_await engine::seconds(remarkStepSeconds);
    for (int step = 0; step < remarkSteps && self && self->bRShow; ++step) co_await engine::seconds(remarkStepSeconds);
    if (!self || !self->bRShow) co_return;
    self->detail.RemarkObk_Node->setActive(false);
    self->detail.UseBtn_Button->node().setActive(false);
    self->bRShow = false;
}

void BeiBaoPanel::OnUseBtn() {
    if (beibaoScript* cell = _beibaoScript_.get()) {
        // The code is not the number of lives: 12 gives one and 13 gives five. Only one of the two
        // tests can match, so the cell is not used again after its Res may have destroyed it.
        if (icon_ == oneLifeCode) cell->Res(oneLife);
        if (icon_ == fiveLivesCode) cell->Res(fiveLives);
    }
    detail.RemarkObk_Node->setActive(false);
    // Clearing the flag also tells the waiting hideRemark to stop.
    bRShow = false;
}

}  // namespace rewards
