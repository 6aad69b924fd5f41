/*
 * Asks the shared DataManager for its platform only once it is attached; until then the answer is
 * no.
 */
#include "settings/developer_tools.h"

#include "foundation/data_manager.h"

namespace settings {

bool developerToolsShown() {
    const foundation::DataManager& data = foundation::DataManager::Instance();
    return data.attached() && data.platform() == platform::PlatformId::Desktop;
}

}  // namespace settings
