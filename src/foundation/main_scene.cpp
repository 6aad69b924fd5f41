/*
 * Sets up the title scene: start fills in the texts, binds the developer buttons and starts a
 * routine that moves on by itself after a short wait. The language and level buttons write their
 * choice into DataManager's static fields and leave through SceneManager::ChangeScene, while the
 * routine loads its target directly, without the loading scene between. Nodes that the scene lacks
 * are skipped.
 */
#include "foundation/main_scene.h"

#include "devtools/developer_tools.h"
#include "devtools/level_debug_buttons.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "platform/preferences.h"
#include "ui/ui.h"

namespace foundation {
namespace {

std::string_view nameOf(LanguageType type) {
    // The first entry of uiLanguages with this font type gives the name; a type without an entry
    // falls back to English.
    for (const UiLanguage& language : uiLanguages)
        if (language.fontType == type) return language.name;
    return "English";
}

/// Switches the interface to a language and plays the chosen level.
template <LanguageType type>
void playIn() {
    DataManager::LanguageTp = type;
    DataManager::Language = std::string(nameOf(type));
    LoadLanguage(fontAssetFor(type));
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

// The level is a template argument because onButton takes a plain function pointer, which carries
// no data: playLevel<25> and playLevel<26> are two separate functions.
template <int level>
void playLevel() {
    DataManager::iSelectNowLv = level;
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

void eraseSave() {
    DataManager::Instance().preferences().eraseAll();
}

void openSettings() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Setting);
}

}  // namespace

void MainScene::start() {
    if (engine::Node* start = node().find("StartButton/Common_Start")) SetLanguageText(*start, "Common_Start");
    if (engine::Node* connect = node().find("Setting_Connect")) SetLanguageText(*connect, "Setting_Connect");
    onButton("Buttons/English", playIn<LanguageType::English>);
    onButton("Buttons/TraditionalChinese", playIn<LanguageType::Traditional_Chinese>);
    onButton("Buttons/Japanese", playIn<LanguageType::Japanese>);
    onButton("Buttons/Korean", playIn<LanguageType::Korean>);
    onButton("Buttons/Level25", playLevel<25>);
    onButton("Buttons/Level26", playLevel<26>);
    onButton("Buttons/Clear", eraseSave);
    onButton("Buttons/LevelEditor", devtools::LevelDebugButtons::PlayLevelEditor);
    onButton("Buttons/Settings", openSettings);
    // The buttons are developer tools: a player never meets them.
    if (engine::Node* buttons = node().find("Buttons")) buttons->setActive(devtools::DeveloperTools::shown);
    // The start button is pressed at once: the title leads straight on.
    if (engine::Node* start = node().find("StartButton")) start->setActive(false);
    startRoutine(pressStart());
}

void MainScene::onButton(const char* path, void (*handler)()) {
    if (engine::Node* button = node().find(path)) button->require<engine::Button>().onClick(handler);
}

engine::Routine MainScene::pressStart() {
    co_await engine::seconds(DataManager::btnAnimationTime);
    // As the first load decides, but loading the scene directly.
    InitGame* init = InitGame::Action.get();
    // Only an InitGame that is present with iDB_FirstLogin still 0 counts as a first run; without
    // one the map comes next.
    const bool firstRun = init && init->iDB_FirstLogin == 0;
    // Set only after firstRun was read; the other way round firstRun would never be true.
    if (init) init->iDB_FirstLogin = 1;
    const EnumSceneType target = firstRun ? EnumSceneType::GameScene : EnumSceneType::LevelScene;
    // LoadingSceneUI picks its music from this field, so it must be set here too, although
    // ChangeScene is bypassed.
    DataManager::Instance().ChangeSceneType = target;
    if (const auto name = SceneManager::Instance().GetSceneName(target)) engine::world().loadScene(*name);
}

}  // namespace foundation
