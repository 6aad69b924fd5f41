/*
 * Holds the start of a level back behind a short banner. Open asks UI for the panel, InitUI fills
 * its texts and starts IEClose, and that routine calls close after iCloseTime. close marks the
 * level as started, removes the banner and hands over to the guide.
 */
#include "hud/ready_go_panel.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "hud/guide.h"
#include "hud/level_kind.h"
#include "session/pass_level.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

namespace hud {
namespace {

using engine::Ease;

constexpr float countTick = 0.1f;
constexpr float enterWait = 0.1f;
constexpr float bannerFirstLeg = 0.18f;

// Only the first "%s" is replaced: "Level %s" with 12 becomes "Level 12", and a text without the
// marker is left as it is.
void replaceCount(std::string& text, int n) {
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, std::to_string(n));
}

}  // namespace

void ReadyGoPanel::Open() {
    ui::UI& panels = ui::UI::Instance();
    panels.OpenPanel(ui::UIPanelType::ReadyGo);
    // Without a panel no InitUI runs and so no close follows, which is why the level has to be
    // marked as started here.
    if (panels.GetUICount() == 0) {
        engine::log::error("The ready-go banner did not open: the level goes live at once");
        session::PassLevel::isLevelStart = true;
    }
}

void ReadyGoPanel::InitUI() {
    panel = engine::Ref<ReadyGoPanel>(*this);
    ui::playUiSound("ui_infoboard_in");
    InitLanguageFont();
    startRoutine(IEClose());
    startRoutine(CountTime());
}

void ReadyGoPanel::onDestroy() {
    if (panel.get() == this) panel = nullptr;
}

void ReadyGoPanel::InitLanguageFont() {
    const int level = board::LevelManager::Instance().iLevelIndex;
    // When the title has no translation the widget keeps its present text; a level without a kind
    // line gets an empty remark instead.
    if (std::optional<std::string> title = foundation::localizedText("Level_Interface_Level")) {
        replaceCount(*title, level);
        detail.Title_Text->setText(*title);
    }
    const std::optional<std::string> line = levelKindLine(level);
    detail.TextRemark_Text->setText(line.value_or(""));
}

// The banner's drop is quicker than a panel's: it only stays a second.
engine::Routine ReadyGoPanel::OnEnter() {
    co_await engine::seconds(enterWait);
    drop(bannerFirstLeg);
}

void ReadyGoPanel::OnExitBase(bool isShowExit, bool closeMsk) {
    // OnExitBase1 finishes the exit on both paths: at once without the animation, or after the 0.1
    // s move to y 30 and the 0.2 s drop by the screen's height.
    if (!isShowExit) return OnExitBase1(closeMsk);
    engine::tween(node())
        .moveY(30, 0.1f)
        .ease(Ease::outQuad)
        .then()
        .moveY(-engine::world().screenDesignSize().y, 0.2f)
        .ease(Ease::inQuad)
        .onComplete([self = engine::Ref<ReadyGoPanel>(*this), closeMsk] {
            if (self) self->OnExitBase1(closeMsk);
        });
}

engine::Routine ReadyGoPanel::IEClose() {
    co_await engine::seconds(iCloseTime);
    close();
}

void ReadyGoPanel::close() {
    // Makes any further call do nothing, so the sound, the closing and the guide happen once per
    // banner.
    if (bClose) return;
    bClose = true;
    // Set before StartGuide, so the guide begins with the level already live.
    session::PassLevel::isLevelStart = true;
    ui::playUiSound("ui_infoboard_out");
    ui::UI::Instance().ClosePanel(*this, true, false);
    if (board::LevelManager::Instance().isOpenGuide)
        if (Guide* guide = Guide::action.get()) guide->StartGuide();
}

void ReadyGoPanel::OnExit() {
    const int level = board::LevelManager::Instance().iLevelIndex;
    // The guide table is keyed by the level number as text, so level 12 looks up "12". This step
    // does not depend on isOpenGuide, which governs only StartGuide in close.
    if (foundation::DataManager::Instance().dDataGameGuide.has(std::to_string(level)))
        if (Guide* guide = Guide::action.get()) guide->StartGuide2();
}

engine::Routine ReadyGoPanel::CountTime() {
    while (iCountTime > 0) {
        co_await engine::seconds(countTick);
        --iCountTime;
    }
}

}  // namespace hud
