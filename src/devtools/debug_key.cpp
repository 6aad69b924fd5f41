#include "devtools/debug_key.h"

#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "settings/cd_key_panel.h"
#include "settings/developer_page.h"
#include "ui/ui.h"

namespace devtools {
namespace {

void openGiftCodePanel() {
    // Opened by the switch, the panel's console takes commands even in a player's build. The grant goes to the
    // panel in front (a new one, or the one already open), never to a later opening from the map.
    ui::UI& panels = ui::UI::Instance();
    panels.OpenPanel(ui::UIPanelType::CdKey);
    if (auto* opened = dynamic_cast<settings::CdKeyPanel*>(panels.frontPanel())) {
        opened->allowConsole();
    } else {
        engine::log::error("the remote switch could not open the gift-code panel");
    }
}

}  // namespace

void DebugKey::OpenCdKey() {
    if (DeveloperTools::shown) {
        openGiftCodePanel();
        return;
    }
    startRoutine(settings::DeveloperPage::ask(openGiftCodePanel));
}

}  // namespace devtools
