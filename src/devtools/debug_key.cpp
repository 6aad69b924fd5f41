#include "devtools/debug_key.h"

#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "platform/host_config.h"
#include "platform/http.h"
#include "ui/ui.h"

namespace devtools {

using foundation::DataManager;

void DebugKey::OpenCdKey() {
    if (DataManager::Instance().platform() == platform::PlatformId::Desktop) {
        ui::UI::Instance().OpenPanel(ui::UIPanelType::CdKey);
        return;
    }
    if (DeveloperTools::developerPage.empty() || !DataManager::web) {
        engine::log::info("the remote switch has no developer page to ask");
        return;
    }
    startRoutine(askDeveloperPage());
}

engine::Routine DebugKey::askDeveloperPage() {
    const auto request = DataManager::web->get(DeveloperTools::developerPage);
    auto answered = engine::until([request] { return request->done(); });
    co_await answered;
    // An empty word would let any failed or empty reply through.
    const std::string& word = DeveloperTools::developerWord;
    if (request->ok() && !word.empty() && request->body() == word) {
        engine::log::info("the developer page unlocked the gift-code panel");
        ui::UI::Instance().OpenPanel(ui::UIPanelType::CdKey);
    } else {
        engine::log::info("the developer page did not unlock the gift-code panel");
    }
}

}  // namespace devtools
