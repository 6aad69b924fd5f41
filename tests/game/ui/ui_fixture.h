#pragma once
// What the interface tests share: a world over the tests' panels, windows and pictures with the scene's interface
// root and mask, the small panels and the window that the tests open, a journal of what they did, and real taps.
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/components.h"
#include "engine/tween/tween.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/base_ui.h"
#include "ui/panel_declaration.h"
#include "ui/ui.h"
#include "ui/ui_components.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui::test {

/// What the test panels and windows did, in order.
inline std::vector<std::string> journal;
inline int claims = 0;
inline int buys = 0;

inline void record(std::string line) {
    journal.push_back(std::move(line));
}

// A pause panel: a title set on opening, the close button, and a breathing button that closes it.
#define PAUSE_PANEL_WIDGETS(WIDGET, BUTTON)        \
    WIDGET(BgImage, Image, "BgImage")              \
    WIDGET(Title, Text, "BgImage/Title")           \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton") \
    BUTTON(ContinueButton, "BgImage/ContinueButton")
VANTROPE_PANEL(Pause, PAUSE_PANEL_WIDGETS)

class PausePanel final : public PausePanelBase {
public:
    static inline engine::Ref<PausePanel> panel;
    void InitUI() override {
        panel = this;
        detail.Title_Text->setText("Paused");
    }
    void OnContinueButton() override { UI::Instance().ClosePanel(*this); }
    void OnPause() override { record("Pause paused"); }
    void OnResume() override { record("Pause resumed"); }
    void OnExit() override { record("Pause exit"); }
};

// A shop: claiming closes it; buying goes through the guarded press.
#define SHOP_PANEL_WIDGETS(WIDGET, BUTTON) \
    BUTTON(S_CloseButton, "S_CloseButton") \
    BUTTON(ClaimButton, "ClaimButton")     \
    BUTTON(BuyButton, "BuyButton")
VANTROPE_PANEL(Shop, SHOP_PANEL_WIDGETS)

class ShopPanel final : public ShopPanelBase {
public:
    static inline engine::Ref<ShopPanel> panel;
    void InitUI() override { panel = this; }
    void OnClaimButton() override {
        ++claims;
        UI::Instance().ClosePanel(*this);
    }
    void OnBuyButton() override {
        afterPress(detail.BuyButton_Button->node(), [] { ++buys; });
    }
    void OnPause() override { record("Shop paused"); }
    void OnExit() override { record("Shop exit"); }
};

// A panel that takes its reward and closes itself a second later.
#define SIGN_PANEL_WIDGETS(WIDGET, BUTTON) BUTTON(TakeButton, "TakeButton")
VANTROPE_PANEL(Sign, SIGN_PANEL_WIDGETS)

class SignPanel final : public SignPanelBase {
public:
    static inline engine::Ref<SignPanel> panel;
    void InitUI() override { panel = this; }
    void OnTakeButton() override {
        engine::tween(node()).wait(1).onComplete([self = engine::Ref<SignPanel>(this)] {
            if (self) UI::Instance().ClosePanel(*self);
        });
    }
    void OnExit() override { record("Sign exit"); }
};

// A panel that shows in place.
#define TIP_WIN_PANEL_WIDGETS(WIDGET, BUTTON) BUTTON(S_CloseButton, "S_CloseButton")
VANTROPE_PANEL(TipWin, TIP_WIN_PANEL_WIDGETS)

class TipWinPanel final : public TipWinPanelBase {
public:
    static inline engine::Ref<TipWinPanel> panel;
    UIType GetUIType() const override { return UIType::STATIC; }
    void InitUI() override { panel = this; }
};

/// A window whose type is its object's name.
class TestWindow final : public BaseUI {
public:
    EnumUIType GetUIType() const override { return parseWindowType(node().name()).value_or(EnumUIType::None); }
    void OnLoadData() override { record(node().name() + " loaded"); }
};

inline std::shared_ptr<engine::Resources> uiResources() {
    const std::filesystem::path folder = std::filesystem::path(TEST_DATA_DIR) / "ui";
    return std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{folder, GAME_DATA_DIR},
                                               folder / "Assets");
}

class UiTest : public ::testing::Test {
protected:
    UiTest() : world({.screenPixels = {720, 1280}, .seed = 1, .resources = uiResources()}) {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        registerComponents();
        world.addSystem<engine::EventSystem>();
        resetShared();
        world.loadSceneNow("PanelScene");
    }
    ~UiTest() override {
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    UI& ui() { return UI::Instance(); }
    UIManager& windows() { return UIManager::Instance(); }
    foundation::DataManager& data() { return foundation::DataManager::Instance(); }
    engine::Node& mask() { return *world.find("Canvas/Mask"); }

    /// A real press and release on the middle of the node, one step each.
    void tap(engine::Node& target) {
        const engine::Vec2 at = engine::apply(target.screenMatrix(), target.rect().centre());
        play(engine::InputEvent::Kind::press, at);
        play(engine::InputEvent::Kind::release, at);
    }
    void press(engine::Vec2 screen) { play(engine::InputEvent::Kind::press, screen); }
    void moveTo(engine::Vec2 screen) { play(engine::InputEvent::Kind::move, screen); }
    void release(engine::Vec2 screen) { play(engine::InputEvent::Kind::release, screen); }
    void run(double seconds) { world.runFor(seconds); }

    engine::World world;

private:
    void play(engine::InputEvent::Kind kind, engine::Vec2 screen) {
        world.input().queue({.kind = kind, .pixel = world.screenToPixel(screen)});
        world.step();
    }

    static void registerComponents() {
        engine::registerUiComponents();
        engine::registerTextComponents();
        registerPanelComponents();
        if (engine::isRegistered("PausePanel")) return;
        engine::registerComponent<PausePanel>("PausePanel");
        engine::registerComponent<ShopPanel>("ShopPanel");
        engine::registerComponent<SignPanel>("SignPanel");
        engine::registerComponent<TipWinPanel>("TipWinPanel");
        engine::registerComponent<TestWindow>("TestWindow");
    }

    /// The managers and flags live as long as the process; a test starts them afresh.
    void resetShared() {
        journal.clear();
        claims = buys = 0;
        UI::Instance().ClearUI();
        windows().dicOpenUIs.clear();
        UIManager::oldUI.fill(EnumUIType(0));
        foundation::DataManager& flags = data();
        foundation::DataManager::bClick = true;
        flags.bGameingOpenUI = flags.OpenUILive_Money = flags.bLevelMoveing = false;
        flags.bBuyLivesUI = flags.bOpenShopUI = flags.bOpenSign = flags.bOpenExitUI = false;
        flags.bFreeDrops = flags.OpenVipTemp = false;
        flags.b_openGoolgeVideo = true;
    }
};

}  // namespace ui::test
