#include "ads/house_messages.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"

namespace ads {

void showHouseToast(std::string_view key, float seconds) {
    const std::string text = foundation::localizedText(key).value_or(std::string(key));
    engine::log::info("House message ({} s): {}", seconds, text);
    if (foundation::GameController* controller = foundation::GameController::Instance.get())
        controller->ShowToast(text);
}

bool houseAdsRemoved() {
    const foundation::DataManager& data = foundation::DataManager::Instance();
    return data.GetDBKey("RemoveAds1", 0) == 1 || data.GetDBKey("db_ADHGFree", 0) == 1;
}

}  // namespace ads
