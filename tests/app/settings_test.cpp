// The back key, the exit confirmation and the settings through the real game, with real taps and real keys.
#include "app/game_app.h"
#include "board_support.h"
#include "engine/draw/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "platform/app_services.h"
#include "settings/exit_panel.h"
#include "settings/setting_panel.h"
#include "ui/sound_switch_look.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using test::ask;
using Strings = std::vector<std::string>;

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        save = std::filesystem::temp_directory_path() / ("settings-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(save);
    }
    /// Starts the game as a returning player, on the map or in `level`; the save is kept across starts.
    void start(std::optional<int> level = std::nullopt, bool freshSave = true) {
        driver.reset();
        if (freshSave) std::filesystem::remove_all(save);
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.save = save;
        options.level = level;
        driver.emplace(options);
        test::returningPlayer(*driver, 12);
        test::signedInToday(*driver);  // today's sign-in is taken, so it does not open over the map
        ask(*driver, "settle");
    }
    void tap(const std::string& name) {
        const json answer = ask(*driver, "tap " + name);
        ASSERT_TRUE(answer["ok"].get<bool>()) << name << ": " << answer.dump();
        ask(*driver, "wait 0.8");
    }
    void back() {
        ask(*driver, "key Escape");
        ask(*driver, "wait 0.8");
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    std::string scene() { return ask(*driver, "state")["scene"].get<std::string>(); }
    bool quitAsked() { return driver->app().services().quitRequested(); }
    /// The text shown by the widget whose path ends with `name`, or nothing when none shows.
    std::optional<std::string> shownText(const std::string& name) {
        const json shown = ask(*driver, "widgets");
        for (const json& widget : shown["widgets"]) {
            const std::string path = widget["path"].get<std::string>();
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                return widget.value("text", std::string());
        }
        return std::nullopt;
    }
    /// Opens the settings as the player does: the map's menu, then its settings entry.
    void openSettings() {
        tap("SetBtn");
        tap("Setting_Btn_04");
        ASSERT_EQ(panels(), Strings{"Setting"});
    }
    int saved(const std::string& key) {
        const json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? -1 : value.get<int>();
    }
    static std::string english(const char* key) { return foundation::localizedText(key).value_or("?"); }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

TEST_F(SettingsTest, BackKeyOnTheMapAsksToLeaveAndLeaveQuitsTheGame) {
    start();
    ASSERT_EQ(scene(), "LevelScene");
    back();
    ASSERT_EQ(panels(), Strings{"Exit"});
    EXPECT_EQ(shownText("ExitUIRemark_ft"), english("ExitUIRemark1"));
    EXPECT_EQ(shownText("consumeText_ft"), std::nullopt) << "leaving the map costs no life";
    // A second press while the question shows does not stack another one.
    back();
    EXPECT_EQ(panels(), Strings{"Exit"});
    tap("Continue_Button");
    EXPECT_EQ(panels(), Strings{});
    EXPECT_FALSE(quitAsked());
    back();
    ASSERT_EQ(panels(), Strings{"Exit"});
    tap("S_Close_Button");
    EXPECT_EQ(panels(), Strings{});
    back();
    tap("Sure_Button");
    EXPECT_TRUE(quitAsked());
}

TEST_F(SettingsTest, BackKeyInALevelAsksToGiveItUpAndLeaveGoesToTheMap) {
    start(12);
    ASSERT_EQ(scene(), "GameScene");
    back();
    ASSERT_EQ(panels(), Strings{"Exit"});
    EXPECT_EQ(shownText("ExitUIRemark_ft"), english("ExitUIRemark2"));
    EXPECT_EQ(shownText("consumeText_ft"), "-1");
    tap("Continue_Button");
    EXPECT_EQ(panels(), Strings{});
    back();
    tap("Sure_Button");
    ask(*driver, "settle");
    EXPECT_EQ(scene(), "LevelScene");
    EXPECT_FALSE(quitAsked());
}

TEST_F(SettingsTest, BackKeyDoesNothingWhileAPanelOrACardShows) {
    struct Case {
        std::optional<int> level;
        std::string open;   // a panel opened by type, or empty
        std::string press;  // a button that opens a panel or a card, or empty
        Strings shown;      // the panels then open
        bool card;          // whether the ads' card covers the scene
    };
    const std::vector<Case> cases{{std::nullopt, "BuyGold", "", {"BuyGold"}, false},
                                  {12, "", "Pause", {"Pause"}, false},
                                  {std::nullopt, "", "freebtn", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open + c.press);
        start(c.level);
        if (!c.open.empty()) ask(*driver, "open " + c.open);
        if (!c.press.empty()) tap(c.press);
        ask(*driver, "wait 0.8");
        ASSERT_EQ(panels(), c.shown);
        ASSERT_EQ(driver->app().adCardShows(), c.card);
        back();
        EXPECT_EQ(panels(), c.shown);
        EXPECT_FALSE(quitAsked());
    }
}

TEST_F(SettingsTest, SwitchesAreKeptAcrossARestart) {
    start();
    openSettings();
    settings::SettingPanel* panel = settings::SettingPanel::panel.get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->detail.PushToggle_Toggle->on()) << "a save that never chose shows notifications on";
    tap("S_Muisc_Button2");
    tap("S_Sound_Button2");
    tap("PushToggle");
    EXPECT_EQ(saved("DB_PushSetting"), settings::SettingPanel::pushOff);
    tap("S_CloseButton");

    start(std::nullopt, false);
    EXPECT_FALSE(foundation::DataManager::Instance().MusicSwitch);
    EXPECT_FALSE(foundation::DataManager::Instance().SoundSwitch);
    openSettings();
    panel = settings::SettingPanel::panel.get();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->detail.PushToggle_Toggle->on());
    ASSERT_TRUE(panel->detail.MusicScrollbar_Image->picture());
    EXPECT_EQ(panel->detail.MusicScrollbar_Image->picture()->name, ui::switchBarOff);
    EXPECT_EQ(panel->detail.SoundScrollbar_Image->picture()->name, ui::switchBarOff);
    // Both back on; the notification choice is stored as on, not as never chosen.
    tap("S_Muisc_Button2");
    tap("S_Sound_Button2");
    tap("PushToggle");
    EXPECT_EQ(saved("DB_PushSetting"), settings::SettingPanel::pushOn);
    EXPECT_TRUE(foundation::DataManager::Instance().MusicSwitch);
    EXPECT_TRUE(foundation::DataManager::Instance().SoundSwitch);
}

TEST_F(SettingsTest, ChoosingGermanTurnsTheMapGermanAtOnceAndAfterARestart) {
    const std::string germanSettings = "Optionen";  // the map menu's settings entry in German
    start();
    openSettings();
    tap("S_LanguageButton");
    ASSERT_EQ(panels(), (Strings{"Setting", "SelectLanguage"}));
    EXPECT_EQ(shownText("BgImage/Text"), "Language");
    tap("Toggle6");
    EXPECT_EQ(shownText("BgImage/Text"), "Sprache") << "the title follows at once";
    EXPECT_EQ(ask(*driver, "get DB_language")["value"], "German");
    tap("S_CloseButton");
    EXPECT_EQ(shownText("Setting_Set_ft"), "Einstellungen") << "the settings behind follow as the choice closes";
    tap("S_CloseButton");
    tap("SetBtn");
    EXPECT_EQ(shownText("SetText4"), germanSettings);

    start(std::nullopt, false);
    tap("SetBtn");
    EXPECT_EQ(shownText("SetText4"), germanSettings);
}

TEST_F(SettingsTest, EachWayOfTheSettingsOpensItsPageAndSaveAndLoadOpenTheNotice) {
    start();
    openSettings();
    struct Way {
        std::string button, page, close;
    };
    for (const Way& way : std::vector<Way>{{"S_PrpButton", "PrivacyPolicy", "OKButton"},
                                           {"S_TosButton", "TermsOfService", "OKButton"},
                                           {"S_PrpButton", "PrivacyPolicy", "S_CloseButton"}}) {
        SCOPED_TRACE(way.page + " " + way.close);
        tap(way.button);
        EXPECT_EQ(panels(), (Strings{"Setting", way.page}));
        tap(way.close);
        EXPECT_EQ(panels(), Strings{"Setting"});
    }
    EXPECT_EQ(shownText("PrpText"), english("Setting_PrpText"));
    // Support, the account link and the social buttons are in the panel but lead nowhere, so none is shown.
    const settings::SettingPanel* panel = settings::SettingPanel::panel.get();
    ASSERT_TRUE(panel);
    for (const auto* button :
         {&panel->detail.S_SupportButton_Button, &panel->detail.S_Connect_Button_Button, &panel->detail.login_Button,
          &panel->detail.Facebtn_Button, &panel->detail.twitterBtn_Button}) {
        ASSERT_TRUE(*button) << "a dead button is missing from the layout";
        EXPECT_FALSE((*button)->node().activeInHierarchy()) << (*button)->node().name() << " is shown";
    }
    // Save and Load open the notice, which says that progress is saved on this device by itself; OK closes it.
    for (const auto& [button, explain] :
         {std::pair{"S_SaveButton", "Notice_Explain1"}, std::pair{"S_LoadButton", "Notice_Explain2"}}) {
        SCOPED_TRACE(button);
        tap(button);
        EXPECT_EQ(panels(), (Strings{"Setting", "Notice"}));
        EXPECT_EQ(shownText("Explain"), english(explain));
        tap("OKButton");
        EXPECT_EQ(panels(), Strings{"Setting"});
    }
}

}  // namespace
