#include "rewards/challenge_panel.h"

#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/saved_keys.h"
#include "rewards/challenge_obj.h"

#include <fmt/format.h>

namespace rewards {

using foundation::DataManager;

namespace {

constexpr float firstRowY = 250;  // the rows stack down from the top of the list
constexpr float rowStep = 250;
constexpr int slotsDrawn = 3;         // the page is drawn tall enough for three rows
constexpr float marginUnderRow = 36;  // more cream under the lowest row than a third row has

}  // namespace

void ChallengePanel::InitUI() {
    panel = *this;
    DataManager& data = DataManager::Instance();
    // Slots count only once the challenges are open.
    if (data.GetDBKey(foundation::keys::challengeOpen, 0) != 0)
        for (int slot = 1; slot <= int(ids_.size()); ++slot)
            ids_[std::size_t(slot - 1)] =
                std::max(0, data.GetDBKey(foundation::keys::composed(foundation::keys::challengeSlot, slot), 0));
    for (int slot = 1; slot <= int(ids_.size()); ++slot) {
        const int id = ids_[std::size_t(slot - 1)];
        if (id <= 0) continue;
        try {
            engine::Node& made = engine::world().instantiate(rowTemplate, detail.ChallengeFather_Node.get());
            made.setName(fmt::format("ChallengeObj{}", slot));
            ChallengeObj& row = made.require<ChallengeObj>();
            rows_[std::size_t(slot - 1)] = engine::Ref<ChallengeObj>(row);
            row.InitObj(id, slot);
            ++iCount;
        } catch (const std::exception& error) {
            engine::log::error("UI error :the challenge row of slot {} cannot be built: {}", slot, error.what());
        }
    }
    placeRows();
    if (iCount < 1) {
        addNullLine(1);
        bnull = false;
    }
    fitPage();
    foundation::SetLanguageFont(detail.title_Text, 0, 2, 0, "Challenge_Title");
}

void ChallengePanel::onDestroy() {
    if (panel.get() == this) panel = {};
    ChallengePanelBase::onDestroy();
}

ChallengeObj* ChallengePanel::row(int slot) const {
    if (slot < 1 || slot > int(rows_.size())) return nullptr;
    return rows_[std::size_t(slot - 1)].get();
}

void ChallengePanel::placeRows() {
    // The rows keep their slot's place, so a claimed row leaves its gap and the others do not jump.
    for (int slot = 1; slot <= int(rows_.size()); ++slot)
        if (ChallengeObj* shown = row(slot)) shown->node().setY(firstRowY - rowStep * float(slot - 1));
}

// The page closes up from below over the slots that nothing fills, down to a margin under the lowest row shown; a
// row claimed later leaves its place, so the rows never need more room than at opening.
void ChallengePanel::fitPage() {
    int lowest = 1;
    for (int slot = 1; slot <= int(rows_.size()); ++slot)
        if (row(slot)) lowest = slot;
    const float unused = rowStep * float(slotsDrawn - lowest) - marginUnderRow;
    engine::Node& list = *detail.ChallengeFather_Node;
    engine::Node* page = list.parent();
    if (!page || unused <= 0) return;
    // The page stays centred; the list keeps its distance from the page's top, where the title and badge hang.
    page->setSize(page->size() - engine::Vec2{0, unused});
    list.setY(list.position().y - unused / 2);
}

void ChallengePanel::addNullLine(int slot) {
    try {
        engine::Node& line = engine::world().instantiate(nullTemplate, detail.ChallengeFather_Node.get());
        line.setName("ChallengeObjNull");
        line.setY(firstRowY - rowStep * float(slot - 1));
        if (engine::Node* text = line.find("objbg/objTitle")) foundation::SetLanguageText(*text, "Challenge_objtitle");
    } catch (const std::exception& error) {
        engine::log::error("UI error :the challenge panel's placeholder line cannot be built: {}", error.what());
    }
}

void ChallengePanel::AddNull() {
    if (!bnull) return;
    bnull = false;
    DataManager& data = DataManager::Instance();
    for (int slot = 1; slot <= int(rows_.size()); ++slot)
        if (data.GetDBKey(foundation::keys::composed(foundation::keys::challengeSlot, slot), 0) == 0) {
            addNullLine(slot);
            return;
        }
}

void ChallengePanel::Resbtn2() {
    for (const auto& shown : rows_)
        if (shown) {
            shown->greySkip();
            return;
        }
}

}  // namespace rewards
