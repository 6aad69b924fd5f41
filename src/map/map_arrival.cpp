// The arrival on the map: the walk to a level that a win opened, and the pop-ups that greet the player.
#include "ads/house_links.h"
#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/data_manager.h"
#include "foundation/saved_keys.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/map_btn.h"
#include "map/map_controller.h"
#include "ui/coroutine_controller.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <algorithm>
#include <vector>

namespace map {

using foundation::DataManager;
using foundation::UserManager;
using ui::UIPanelType;

namespace {

constexpr float popUpDelay = 0.4f;
constexpr int signInFromLevel = 10;
constexpr int rateAtLevel = 20;
constexpr int rateEveryLevels = 40;
constexpr std::string_view piggyFirstFull = "DB_FeizhuGBFirstFull";
constexpr std::string_view signedInToday = "DB_Sgin_";  // + day
constexpr int piggyFullNotAnnounced = 1;
constexpr int piggyAnnounced = 2;

/// The booster that a win on a level unlocks, and the reward item that announces it.
struct BoosterUnlock {
    int level;
    int lockNumber;
    int item;
};
constexpr BoosterUnlock boosterUnlocks[] = {{5, 4, 2},    {7, 9, 9},  {8, 3, 3},   {11, 2, 4},
                                            {13, 10, 10}, {14, 5, 5}, {17, 11, 11}};

int highestPassed() {
    return std::clamp(UserManager::Instance().iNowPassLevelID, 0, DataManager::iLevelMax);
}

/// A panel that this edition has (a row in the panel list); the pop-ups of the others are not offered.
bool shipped(UIPanelType type) {
    return !ui::UI::Instance().panelPath(type).empty();
}

void selectLevel(int level) {
    DataManager::iSelectNowLv = level;
    board::LevelManager::isNetLoadOver = false;
    board::LevelManager::Instance().iLevelIndex = level;
}

}  // namespace

void MapController::MoveCandyPeople() {
    DataManager& data = DataManager::Instance();
    UserManager& user = UserManager::Instance();
    if (!user.OpenNewLevel) {
        data.bLevelMoveing2 = false;
        ui::CoroutineController::Instance().startRoutine(IEOPENUI(false));
        return;
    }
    const int passed = highestPassed();
    if (passed >= DataManager::iLevelMax) {
        // The last level has no next one to walk to; the flag must still go, or a retry and the sign-in would
        // open nothing for the rest of the run.
        user.OpenNewLevel = false;
        data.bLevelMoveing2 = false;
        return;
    }
    const int page = passed / DataManager::oneMapCount;
    user.OpenNewLevel = false;
    data.bLevelMoveing = true;
    if (TempSaveNowPassBtn) TempSaveNowPassBtn->StarAni(TempSaveNowPassStarCount);
    if (!NextLevelBtn || !PeopleObjIcon) {
        OpenNextLevelBtn();
        return;
    }
    const engine::Vec2 target =
        NextLevelBtn->node().position() + engine::Vec2{pageCentreX, pageHeight * float(page) + avatarLift};
    engine::tween(*PeopleObjIcon)
        .path({target}, walkSeconds)
        .ease(engine::Ease::inSine)
        .onComplete([map = engine::Ref<MapController>(this)] {
            if (map) map->OpenNextLevelBtn();
        });
}

void MapController::OpenNextLevelBtn() {
    const int level = std::min(highestPassed() + 1, DataManager::iLevelMax);
    if (MapBtn* button = NextLevelBtn.get()) {
        const std::size_t kind =
            std::min<std::size_t>(std::size_t(MapBtn::levelKind(level)), MapBtn::MapBtnType1.size());
        button->setPicture(MapBtn::MapBtnType1[kind - 1]);
        button->node().require<engine::Button>().setInteractable(true);
        button->SetLevel(level);
        button->addEffect(parUI_levelUnlockObj);
        button->addEffect(parUI_levelSelectObj);
    }
    selectLevel(level);
    ui::playUiSound("ui_level_unlock");
    ui::CoroutineController::Instance().startRoutine(IEOPENUI(true));
}

engine::Routine MapController::IEOPENUI(bool isUnlockLevel) {
    popUpsPending = true;
    co_await engine::seconds(popUpDelay);
    popUpsPending = false;
    DataManager& data = DataManager::Instance();
    data.bLevelMoveing = data.bLevelMoveing2 = false;
    openGoogleUI(isUnlockLevel);
}

void MapController::openGoogleUI(bool isUnlockLevel) {
    DataManager& data = DataManager::Instance();
    const int passed = highestPassed();
    std::vector<UIPanelType> list;
    if (isUnlockLevel) {
        list.push_back(UIPanelType::Play);
        if (shipped(UIPanelType::feizhuPanel) && data.GetDBKey(piggyFirstFull, 0) == piggyFullNotAnnounced) {
            data.SaveDBKey(piggyFirstFull, piggyAnnounced);
            list.push_back(UIPanelType::feizhuPanel);
        }
        const auto unlock = std::ranges::find(boosterUnlocks, passed, &BoosterUnlock::level);
        const std::string lock = unlock == std::end(boosterUnlocks)
                                     ? std::string()
                                     : foundation::keys::composed(foundation::keys::boosterLock, unlock->lockNumber);
        if (shipped(UIPanelType::FreeDrops) && !lock.empty() && data.GetDBKey(lock, 0) == 1) {
            data.SaveDBKey(lock, 0);
            DataManager::FreeDropsCount = 1;
            DataManager::FreeDropsID = unlock->item;
            list.push_back(UIPanelType::FreeDrops);
        }
        const bool rateNow = passed == rateAtLevel ? !DataManager::rate : passed % rateEveryLevels == 0;
        // The rating request sends the player to the store's page; a build without one does not ask.
        const bool storeKnown = !ads::HouseLinks::storePage.empty();
        if (!DataManager::b_isIOS && storeKnown && shipped(UIPanelType::RateUs) && rateNow)
            list.push_back(UIPanelType::RateUs);
    } else if (DataManager::bReplay) {
        DataManager::bReplay = false;
        selectLevel(DataManager::iReplay);
        ui::UI::Instance().OpenPanel(UIPanelType::Play);
        return;
    }
    const std::string today = foundation::keys::composed(signedInToday, foundation::Util::GetNowTime_Day());
    if (shipped(UIPanelType::Sign) && data.IsSignTan && passed >= signInFromLevel && data.GetDBKey(today, 0) == 0) {
        list.push_back(UIPanelType::Sign);
        data.IsSignTan = false;
    }
    if (list.empty()) return;
    // The pop-up added last is seen first; the others follow in the order they were added.
    const UIPanelType first = list.back();
    list.erase(std::ranges::find(list, first));
    ui::UI::Instance().OpenPanel(first, list);
}

}  // namespace map
