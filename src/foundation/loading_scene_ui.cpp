/*
 * Drives the overlay that covers a scene change. ShowLoadingSceneUI and HideLoadingSceneUI switch
 * its cover and waiting text, and both first draw a new tip through RandImg. Hiding also reads
 * DataManager's ChangeSceneType to choose the music, so the type must be set before that call.
 * Nodes and sound controllers are looked up at each use and skipped when absent.
 */
#include "foundation/loading_scene_ui.h"

#include "ads/ads_admob.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/persistence.h"
#include "ui/music_controller.h"
#include "ui/sound_controller.h"

namespace foundation {
namespace {

constexpr float tipOutline = 0.16f;
constexpr int tipOutlineColour = 1;

}  // namespace

void LoadingSceneUI::configure(const engine::Fields& fields) {
    fields.allowOnly({"isForEver", "LLoadingImg"});
    isForEver = fields.flag("isForEver", false);
    LLoadingImg = fields.texts("LLoadingImg");
    // RandImg indexes this list with its draw and no further check, so a list of another length is
    // refused here.
    if (LLoadingImg.size() != tipCount) fields.fail("\"LLoadingImg\" must name the five tip pictures");
}

void LoadingSceneUI::awake() {
    // A later persistent copy has its root destroyed by keepFirstInstance, so it must do nothing
    // more.
    if (isForEver && !keepFirstInstance(*this, action)) return;
    if (engine::Node* cover = node().find("Loading_img")) cover->setActive(false);
}

void LoadingSceneUI::start() {
    // An overlay without isForEver was not published by awake: it takes the slot here if free and
    // otherwise gives way.
    if (action && action.get() != this) return;
    action = engine::Ref<LoadingSceneUI>(*this);
    RandImg();
    if (auto* music = ui::MusicController::Music.get()) music->LoadingOFF();
    if (auto* sound = ui::SoundController::Sound.get()) sound->LoadingOFF();
}

void LoadingSceneUI::RandImg() {
    showTexts();
    // iLastR starts at -1, which no draw from 0 upwards equals, so the first draw stands; after a
    // 3, drawing goes on until the number is not 3.
    int drawn = engine::random().range(0, tipCount);
    while (drawn == iLastR) drawn = engine::random().range(0, tipCount);
    iLastR = drawn;
    DataManager::LoadingSceneImageIndex = drawn;
    if (engine::Node* picture = node().find("Loading_img/explain_Img"))
        picture->require<engine::Image>().setPicture(LLoadingImg[std::size_t(drawn)]);
    // Pictures count from 0 but text keys from 1: draw 2 shows the third picture with the key
    // LOADINGTEXT3.
    if (engine::Node* tip = node().find("Loading_img/LOADINGTEXT_X"))
        SetLanguageFont(tip->get<engine::Text>(), 0, tipOutlineColour, tipOutline,
                        "LOADINGTEXT" + std::to_string(drawn + 1));
}

void LoadingSceneUI::showTexts() {
    if (engine::Node* loading = node().find("LOADINGTEXT")) SetLanguageText(*loading, "LOADINGTEXT");
}

void LoadingSceneUI::ShowLoadingSceneUI() {
    RandImg();
    if (engine::Node* cover = node().find("Loading_img")) cover->setActive(true);
    if (engine::Node* loading = node().find("LOADINGTEXT")) loading->setActive(true);
    if (auto* music = ui::MusicController::Music.get()) music->LoadingOFF();
}

void LoadingSceneUI::HideLoadingSceneUI() {
    RandImg();
    if (engine::Node* cover = node().find("Loading_img")) cover->setActive(false);
    if (engine::Node* loading = node().find("LOADINGTEXT")) loading->setActive(false);
    if (DataManager::Instance().ChangeSceneType == EnumSceneType::GameScene) ads::AdsAdmob::Instance().HideBaner();
    // The music of the scene that the overlay reveals; then the player's switches again.
    auto* music = ui::MusicController::Music.get();
    // Without a music controller the method ends here, so Init_Sound is not called either.
    if (!music) return;
    switch (DataManager::Instance().ChangeSceneType) {
        case EnumSceneType::GameScene: music->BG_play(); break;
        case EnumSceneType::LevelScene: music->BG_menu(); break;
        case EnumSceneType::MainScene: music->BGLogin(); break;
        default: break;
    }
    music->Init_Music();
    if (auto* sound = ui::SoundController::Sound.get()) sound->Init_Sound();
}

}  // namespace foundation
