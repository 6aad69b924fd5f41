#include "devtools/debug_key.h"

#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "settings/cd_key_panel.h"
#include "settings/developer_page.h"
#include "ui/ui.h"

namespace devtools {
namespace {

void openGiftCodePanel() {
    // Opened by the switch, the panel's console takes commands even in a player's build.
    settings::CdKeyPanel::openedBySwitch = true;
    ui::UI::Instance().OpenPanel(ui::UIPanelType::CdKey);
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
