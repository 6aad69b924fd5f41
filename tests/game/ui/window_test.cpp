// The window manager and the window base: one window at a time, the load-data step, closing everything, and what
// the end of a window's exit opens next.
#include "ui/base_ui_animation.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace ui::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Two views of what is open: the manager's table and the scene's root nodes. They can differ, as a
// window's object may outlive its entry, so tests check both.
class WindowTest : public UiTest {
protected:
    // An entry may hold a null window, so only entries with a live one count. The result follows
    // the table's own order, which comparisons of several types rely on.
    std::vector<EnumUIType> open() const {
        std::vector<EnumUIType> types;
        for (const auto& [type, window] : UIManager::Instance().dicOpenUIs)
            if (window) types.push_back(type);
        return types;
    }
    // A root already marked for destruction may still be listed, so it is not counted.
    int copiesOf(const std::string& name) const {
        int copies = 0;
        for (const auto& root : world.roots()) copies += root->name() == name && !root->destroying();
        return copies;
    }
};

TEST_F(WindowTest, OneWindowAtATimeSaveTheItemConfirmation) {
    windows().OpenUI(EnumUIType::PauseUI);
    EXPECT_TRUE(data().bGameingOpenUI);
    EXPECT_EQ(open(), std::vector{EnumUIType::PauseUI});
    auto& pause = windows().GetUI<TestWindow>(EnumUIType::PauseUI);
    EXPECT_EQ(pause.State(), EnumObjectState::Loading);
    // OpenUI makes the window at once, in state Loading; it takes a step to load its data and
    // become Ready.
    world.step();
    EXPECT_EQ(pause.State(), EnumObjectState::Ready);
    EXPECT_THAT(journal, ElementsAre("PauseUI loaded"));

    // PauseUI has raised bGameingOpenUI, so SettingUI is turned away, while ReadBuy opens over it
    // regardless.
    windows().OpenUI(EnumUIType::SettingUI);
    windows().OpenUI(EnumUIType::ReadBuy);
    world.step();
    EXPECT_EQ(open(), (std::vector{EnumUIType::PauseUI, EnumUIType::ReadBuy}));

    // An open type is not made twice; nothing opens while the map moves to a level.
    data().bGameingOpenUI = false;
    // The flag was lowered first, so only PauseUI being open already can stop a second copy.
    windows().OpenUI(EnumUIType::PauseUI);
    // Lowered again, leaving bLevelMoveing as the one reason for SettingUI to be refused.
    data().bGameingOpenUI = false;
    data().bLevelMoveing = true;
    windows().OpenUI(EnumUIType::SettingUI);
    world.step();
    EXPECT_EQ(copiesOf("PauseUI"), 1);
    EXPECT_EQ(open(), (std::vector{EnumUIType::PauseUI, EnumUIType::ReadBuy}));

    EXPECT_THROW(windows().GetUIObject(EnumUIType::SettingUI), engine::Error);
    // The log line must not count as an error, or the fixture's destructor would fail the test.
    windows().CloseUI(EnumUIType::SettingUI);  // not open: logged, nothing changes
    EXPECT_EQ(open().size(), 2u);
}

TEST_F(WindowTest, ClosingEverythingKeepsTheLoadingOverlaysObjectButForgetsIt) {
    windows().OpenUI(EnumUIType::LoadingSceneUI);
    // Without this the one-window rule would refuse PauseUI.
    data().bGameingOpenUI = false;
    windows().OpenUI(EnumUIType::PauseUI);
    windows().OpenUI(EnumUIType::ReadBuy);
    run(0.1);
    windows().CloseUIAll();
    world.step();
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(copiesOf("LoadingSceneUI"), 1);
    EXPECT_EQ(copiesOf("PauseUI"), 0);
    EXPECT_EQ(copiesOf("ReadBuy"), 0);
    EXPECT_FALSE(data().bGameingOpenUI);
}

TEST_F(WindowTest, TheEndOfAWindowsExitOpensTheNextByItsRules) {
    using Flags = foundation::DataManager;
    // `set` runs once the window is up and before it closes, `opened` is the whole open list after
    // the exit, and `after` checks which flags were used up.
    struct Case {
        EnumUIType closing;
        std::function<void(Flags&)> set;
        std::vector<EnumUIType> opened;
        std::function<bool(const Flags&)> after;
    };
    const auto none = [](Flags&) {};
    const auto any = [](const Flags&) { return true; };
    const std::vector<Case> cases = {
        {EnumUIType::PlayUI, none, {EnumUIType::GoogleVideoUI}, any},
        {EnumUIType::PlayUI, [](Flags& f) { f.b_openGoolgeVideo = false; }, {}, any},
        {EnumUIType::GoogleVideoUI, [](Flags& f) { f.bBuyLivesUI = true; }, {EnumUIType::BuyLivesUI}, any},
        {EnumUIType::GoogleVideoUI,
         [](Flags& f) { f.bBuyLivesUI = f.OpenVipTemp = true; },
         {EnumUIType::BuyLivesUI},
         any},
        {EnumUIType::LoveSaleUI,
         [](Flags& f) { f.bOpenShopUI = true; },
         {EnumUIType::BuyGoldUI},
         [](const Flags& f) { return !f.bOpenShopUI; }},
        {EnumUIType::SignUI,
         [](Flags& f) { f.bOpenSign = true; },
         {EnumUIType::FriendsUI},
         [](const Flags& f) { return !f.bOpenSign; }},
        {EnumUIType::PauseUI,
         [](Flags& f) { f.bOpenExitUI = true; },
         {EnumUIType::ExitUI},
         [](const Flags& f) { return !f.bOpenExitUI; }},
        {EnumUIType::FreeDropsUI, none, {EnumUIType::PlayUI}, any},
        {EnumUIType::FreeDropsUI,
         [](Flags& f) { f.bFreeDrops = true; },
         {},
         [](const Flags& f) { return !f.bFreeDrops; }},
        {EnumUIType::SettingUI, none, {}, any},
        {EnumUIType::SettingUI, [](Flags& f) { f.OpenVipTemp = true; }, {EnumUIType::VipReward2UI}, any},
        // The first window opened wins.
        {EnumUIType::LoveSaleUI, [](Flags& f) { f.bOpenShopUI = f.OpenVipTemp = true; }, {EnumUIType::BuyGoldUI}, any},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(*windowTypeName(each.closing)));
        windows().CloseUIAll();
        world.step();
        Flags& flags = data();
        // The cases share one world and the fixture resets flags only when it is built, so each
        // case restores them here.
        flags.bGameingOpenUI = flags.bBuyLivesUI = flags.bOpenShopUI = flags.bOpenSign = flags.bOpenExitUI = false;
        flags.bFreeDrops = flags.OpenVipTemp = false;
        flags.b_openGoolgeVideo = true;
        windows().OpenUI(each.closing);
        run(0.5);
        // Set only now, so that the flags act on the exit and not on the opening.
        each.set(flags);
        windows().GetUI<TestWindow>(each.closing).CloseUI(false);
        // Lowered as soon as the exit starts, which leaves the way free for the window that its
        // end opens.
        EXPECT_FALSE(flags.bGameingOpenUI);
        run(0.5);
        EXPECT_EQ(open(), each.opened);
        // The comparison gives 1 only for a window that reopens itself; no row does, so each
        // closed object must be gone.
        EXPECT_EQ(copiesOf(std::string(*windowTypeName(each.closing))), each.opened == std::vector{each.closing});
        EXPECT_TRUE(each.after(flags));
    }
}

TEST_F(WindowTest, AWindowSlidesInAndOutWithTheBlurBehindIt) {
    windows().OpenUI(EnumUIType::SettingUI);
    // This is a child of the window's object, so it must not be read once the exit has ended.
    engine::Node& panel = windows().GetUIObject(EnumUIType::SettingUI).at("Panel");
    world.step();  // the window starts
    EXPECT_EQ(panel.position(), engine::Vec2(0, 1500));
    run(0.05);
    EXPECT_EQ(world.camera().blur, BaseUIAnimation::windowBlur);
    run(0.3);
    EXPECT_EQ(panel.position(), engine::Vec2(0, 0));

    windows().GetUI<TestWindow>(EnumUIType::SettingUI).CloseUI(false);
    // The blur goes when the closing starts, not when the panel has left.
    EXPECT_EQ(world.camera().blur, 0);
    run(0.1);
    // The exit is still near its start here: 50 units from rest, against the 1500 where the
    // entrance began.
    EXPECT_NEAR(panel.position().y, 50, 0.5f);
    run(0.25);
    EXPECT_THAT(open(), IsEmpty());
}

}  // namespace
}  // namespace ui::test
