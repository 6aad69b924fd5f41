/*
 * Ties each toggle to a language, ticks the one in use, and lets choose apply and save a new
 * choice. Texts are renewed in two steps: this panel's title and the map's at each choice, the
 * settings panel's and the title scene's only in OnExit.
 */
#include "settings/select_language_panel.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/main_scene.h"
#include "foundation/saved_keys.h"
#include "map/level_scene_ui.h"
#include "map/map_btnscript_fun.h"
#include "settings/setting_panel.h"

#include <string>

namespace settings {

namespace {

using foundation::DataManager;

void showTitle(const engine::Ref<engine::Text>& title) {
    foundation::SetLanguageText(title->node(), "Language_Title");
}

}  // namespace

std::array<engine::Ref<engine::Toggle>, 8> SelectLanguagePanel::toggles() const {
    // The order matters: InitUI pairs toggle i with languages[i], so swapping two entries would
    // make them select each other's language.
    return {detail.Toggle0_Toggle, detail.Toggle1_Toggle, detail.Toggle2_Toggle, detail.Toggle3_Toggle,
            detail.Toggle4_Toggle, detail.Toggle5_Toggle, detail.Toggle6_Toggle, detail.Toggle7_Toggle};
}

void SelectLanguagePanel::InitUI() {
    panel = this;
    showTitle(detail.title_Text);
    const auto all = toggles();
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->onChange([self = engine::Ref<SelectLanguagePanel>(*this), language = languages[i]](bool isOn) {
            if (self) self->choose(language, isOn);
        });
    // The array's size serves as "not found", since valid indices end one below it.
    std::size_t current = all.size();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == DataManager::Language) current = i;
    // A language without a toggle stays in force; the toggles are left as they are until the
    // player picks one.
    if (current == all.size()) {
        engine::log::info("no switch for the language {}", DataManager::Language);
        return;
    }
    // The group turns the others off; the handler runs only if this one was off.
    all[current]->setOn(true);
}

void SelectLanguagePanel::choose(std::string_view language, bool isOn) {
    // Moving from one language to another also turns the old toggle off, and that call must not
    // select the old language again.
    if (!isOn) return;
    // The language is set before any text is renewed, because the calls below pass no language
    // themselves.
    DataManager::Language = std::string(language);
    DataManager::Instance().SaveDBKey(foundation::keys::language, DataManager::Language);
    showTitle(detail.title_Text);
    // The map and its two buttons exist only in some scenes, so each is tested before use.
    if (map::LevelSceneUI* map = map::LevelSceneUI::action.get()) map->ResLang();
    for (map::MapBtnscriptFun* button :
         {map::MapBtnscriptFun::FeizhuBtn.get(), map::MapBtnscriptFun::baoxiangBtn.get()})
        if (button) button->ResLang();
}

void SelectLanguagePanel::OnExit() {
    // The settings panel may not be open beneath this one.
    if (SettingPanel* settingsPanel = SettingPanel::panel.get()) settingsPanel->InitLanguageFont();
    // The title scene's two words are set once at its start; a choice made over it renames them here.
    if (foundation::MainScene* title = foundation::MainScene::action.get()) {
        // A node that is not found under the title scene is skipped, and the other is still
        // renamed.
        if (engine::Node* start = title->node().find("StartButton/Common_Start"))
            foundation::SetLanguageText(*start, "Common_Start");
        if (engine::Node* connect = title->node().find("Setting_Connect"))
            foundation::SetLanguageText(*connect, "Setting_Connect");
    }
}

}  // namespace settings
