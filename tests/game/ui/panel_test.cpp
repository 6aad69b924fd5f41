// The panel manager and the panel pattern through real taps: the stack with its pauses and returns, the follow-up
// queue under one mask, panels reopened while leaving, handlers of leaving panels, closes after a delay, panels that
// show in place, the click guard, and the animated button's timings.
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/btn_animation_base.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr float screenHeight = 1280;

bool takesInput(const BasePanel& panel) {
    return panel.canvasGroup && panel.canvasGroup->interactable();
}

class PanelTest : public UiTest {};

TEST_F(PanelTest, APanelOpenedOverAnotherPausesItAndClosingBringsItBackWithTheDrop) {
    EXPECT_EQ(ui().GetUICount(), 0);
    ui().OpenPanel(UIPanelType::Pause);
    run(0.6);
    PausePanel& pause = *PausePanel::panel;
    EXPECT_EQ(pause.detail.Title_Text->text(), "Paused");
    EXPECT_EQ(pause.node().position().y, 0);

    ui().OpenPanel(UIPanelType::Shop);
    EXPECT_FALSE(takesInput(pause));
    run(0.6);
    EXPECT_EQ(pause.node().position().y, -screenHeight);
    EXPECT_EQ(pause.node().alpha(), 0);
    EXPECT_EQ(ui().GetUICount(), 2);
    EXPECT_EQ(ui().openTypes(), (std::vector{UIPanelType::Pause, UIPanelType::Shop}));

    // The close button is still: its handler runs in the step of the click.
    engine::Ref<engine::Node> shop(ShopPanel::panel->node());
    tap(shop->at("S_CloseButton"));
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_TRUE(takesInput(pause));
    EXPECT_EQ(pause.node().alpha(), 1);
    EXPECT_EQ(pause.node().position().y, screenHeight);
    run(0.4);
    EXPECT_EQ(pause.node().position().y, screenHeight) << "it waits 0.46 s before it drops";
    EXPECT_FALSE(shop) << "the shop is gone once it slid out";
    run(0.5);
    EXPECT_THAT(journal, Not(Contains("Pause resumed"))) << "the drop takes 0.46 s";
    run(0.05);
    EXPECT_THAT(journal, ElementsAre("Pause paused", "Shop exit", "Pause resumed"));
    EXPECT_EQ(pause.node().position().y, 0);
    EXPECT_TRUE(mask().activeSelf());
}

TEST_F(PanelTest, EachMovementOfAPanelStopsTheOneBefore) {
    ui().OpenPanel(UIPanelType::Pause);
    run(0.6);
    PausePanel& pause = *PausePanel::panel;
    // Back before its slide out has ended: it comes back whole, not turned transparent by the slide's end.
    ui().OpenPanel(UIPanelType::Shop);
    run(0.1);
    ui().ClosePanel(true, false);
    run(1.2);
    EXPECT_EQ(pause.node().position().y, 0);
    EXPECT_EQ(pause.node().alpha(), 1);
    // Paused again while it waits to drop: it stays out of view, and its return never ends.
    ui().OpenPanel(UIPanelType::Shop);
    run(0.6);
    ui().ClosePanel(true, false);
    run(0.2);
    ui().OpenPanel(UIPanelType::Shop);
    run(1.5);
    EXPECT_EQ(pause.node().position().y, -screenHeight);
    EXPECT_EQ(pause.node().alpha(), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Pause resumed"), 1);
}

TEST_F(PanelTest, TheQueueOpensPanelsOneAfterAnotherUnderAMaskThatStaysOn) {
    ui().OpenPanel(UIPanelType::Pause, {UIPanelType::Shop, UIPanelType::TipWin});
    EXPECT_TRUE(mask().activeSelf());
    EXPECT_EQ(mask().alpha(), 0);
    run(0.25);
    EXPECT_EQ(mask().alpha(), 1);

    // The type already in front: nothing happens, and its list is not queued.
    engine::Ref<PausePanel> pause = PausePanel::panel;
    ui().OpenPanel(UIPanelType::Pause, {UIPanelType::Sign});
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(ui().GetListUIType(), (std::vector{UIPanelType::Shop, UIPanelType::TipWin}));
    EXPECT_THAT(journal, IsEmpty());

    for (const UIPanelType next : {UIPanelType::Shop, UIPanelType::TipWin}) {
        ui().ClosePanel(true, false);
        EXPECT_EQ(ui().openTypes(), std::vector{next});
        for (int step = 0; step < 60; ++step) {
            world.step();
            ASSERT_TRUE(mask().activeSelf());
            ASSERT_EQ(mask().alpha(), 1);
        }
    }
    EXPECT_FALSE(pause);
    EXPECT_THAT(ui().GetListUIType(), IsEmpty());

    // The last one leaves: the mask fades out with it.
    ui().ClosePanel(true, false);
    run(0.1);
    EXPECT_TRUE(mask().activeSelf());
    EXPECT_LT(mask().alpha(), 1);
    run(0.1);
    EXPECT_FALSE(mask().activeSelf());
    EXPECT_EQ(ui().GetUICount(), 0);

    ui().OpenPanel(UIPanelType::Pause, {UIPanelType::Shop});
    ui().ClearUI();
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_THAT(ui().GetListUIType(), IsEmpty());
}

TEST_F(PanelTest, APanelReopenedWhileItLeavesIsANewOneAndTheMaskStays) {
    ui().OpenPanel(UIPanelType::Pause);
    run(0.6);
    engine::Ref<PausePanel> leaving = PausePanel::panel;
    ui().ClosePanel(true, false);
    run(0.1);
    ui().OpenPanel(UIPanelType::Pause);
    run(1);
    EXPECT_FALSE(leaving);
    ASSERT_TRUE(PausePanel::panel);
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_TRUE(mask().activeSelf());
    EXPECT_EQ(PausePanel::panel->node().position().y, 0);
    // It takes input: its breathing button closes it a fifth of a second after the click.
    tap(PausePanel::panel->node().at("BgImage/ContinueButton"));
    run(0.2);
    EXPECT_EQ(ui().GetUICount(), 0);

    // A panel opened while the mask fades out under the last one keeps the mask.
    run(1);
    ui().OpenPanel(UIPanelType::TipWin);
    run(0.3);
    ui().ClosePanel(true, false);
    run(0.05);
    ui().OpenPanel(UIPanelType::Pause);
    run(0.5);
    EXPECT_TRUE(mask().activeSelf());
    EXPECT_EQ(mask().alpha(), 1);
    EXPECT_EQ(ui().openTypes(), std::vector{UIPanelType::Pause});
}

TEST_F(PanelTest, AHandlerOfALeavingPanelNeverRuns) {
    ui().OpenPanel(UIPanelType::Pause);
    ui().OpenPanel(UIPanelType::Shop);
    run(0.7);
    // A double click on the close button closes the shop only.
    engine::Node& close = ShopPanel::panel->node().at("S_CloseButton");
    const engine::Vec2 closeAt = engine::apply(close.screenMatrix(), close.rect().centre());
    tap(close);
    press(closeAt);
    release(closeAt);
    run(1.5);
    EXPECT_EQ(ui().openTypes(), std::vector{UIPanelType::Pause});

    // A claim and, at once, the close: the claim's handler would come 0.2 s later, on a panel already popped.
    ui().OpenPanel(UIPanelType::Shop);
    run(0.7);
    tap(ShopPanel::panel->node().at("ClaimButton"));
    tap(ShopPanel::panel->node().at("S_CloseButton"));
    run(0.5);
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(ui().openTypes(), std::vector{UIPanelType::Pause});

    // Two claims: the first closes the shop, the second lands while it slides out.
    run(0.5);
    ui().OpenPanel(UIPanelType::Shop);
    run(0.7);
    engine::Node& claim = ShopPanel::panel->node().at("ClaimButton");
    const engine::Vec2 claimAt = engine::apply(claim.screenMatrix(), claim.rect().centre());
    tap(claim);
    run(0.22);
    press(claimAt);
    release(claimAt);
    run(0.5);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(ui().openTypes(), std::vector{UIPanelType::Pause});
    EXPECT_THAT(journal, Not(Contains("Pause exit")));
}

TEST_F(PanelTest, ADelayedCloseRemovesItsOwnPanelWhereverItLies) {
    ui().OpenPanel(UIPanelType::Sign);
    run(0.6);
    tap(SignPanel::panel->node().at("TakeButton"));
    run(0.4);
    ui().OpenPanel(UIPanelType::Shop);
    run(0.7);
    ShopPanel& shop = *ShopPanel::panel;
    journal.clear();
    run(0.5);  // the sign panel's close comes now, with the shop in front
    EXPECT_THAT(journal, ElementsAre("Sign exit"));
    EXPECT_EQ(ui().openTypes(), std::vector{UIPanelType::Shop});
    EXPECT_EQ(shop.node().position().y, 0);
    EXPECT_TRUE(takesInput(shop));
    EXPECT_TRUE(mask().activeSelf());
}

TEST_F(PanelTest, AStaticPanelShowsInPlaceAndLeavesWithoutASlide) {
    ui().OpenPanel(UIPanelType::TipWin);
    engine::Node& node = *world.find("Canvas/TipWin");
    EXPECT_EQ(node.position().y, screenHeight);
    world.runSteps(5);
    EXPECT_EQ(node.position().y, screenHeight);
    world.runSteps(1);  // 0.1 s
    EXPECT_EQ(node.position(), engine::Vec2(0, 0));
    engine::Ref<TipWinPanel> tip = TipWinPanel::panel;

    tap(node.at("S_CloseButton"));
    for (int step = 0; step < 8; ++step) {
        ASSERT_TRUE(tip) << "it waits for the mask, " << step << " steps";
        EXPECT_EQ(tip->node().position(), engine::Vec2(0, 0));
        world.step();
    }
    run(0.05);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(mask().activeSelf());
}

TEST_F(PanelTest, ASecondGuardedPressWithinHalfASecondIsIgnored) {
    ui().OpenPanel(UIPanelType::Shop);
    run(0.7);
    engine::Node& buy = ShopPanel::panel->node().at("BuyButton");
    tap(buy);
    run(0.3);
    tap(buy);  // its handler comes 0.2 s after the click, before the guard is back
    run(0.6);
    EXPECT_EQ(buys, 1);
    tap(buy);
    run(0.45);
    EXPECT_EQ(buys, 2);
}

TEST_F(PanelTest, AFailedOpenIsLoggedAndClosesTheFrontPanel) {
    ui().OpenPanel(UIPanelType::Pause);
    run(0.6);
    ui().OpenPanel(UIPanelType::Help);    // its template has no panel component
    ui().OpenPanel(UIPanelType::Notice);  // no row in the panel list
    const auto errors = engine::log::takeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::StartsWith("OpenPanel error :"));
    EXPECT_THAT(errors[1], testing::HasSubstr("no row for Notice"));
    run(1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(mask().activeSelf());
    EXPECT_EQ(world.find("Canvas/NoPanel"), nullptr);
}

/// A button of each kind, with its animated-button behaviour, journaling the step of its action.
class AnimatedButtonTest : public UiTest {
protected:
    AnimatedButtonTest() {
        engine::Node& canvas = *world.find("Canvas");
        for (const char* name : {"Breathing", "S_Still"}) {
            engine::Node& made = canvas.addChild(name);
            made.setSize({200, 100});
            made.setPosition({0, name[0] == 'B' ? 300.0f : -300.0f});
            made.add<engine::Button>();
            auto& animated = made.add<BtnAnimationBase>();
            animated.SetType(name[0] == 'S' ? BtnType::STATIC : BtnType::NONE);
            animated.SetAction(
                [this, name = std::string(name)] { record(name + " " + std::to_string(world.time().step())); });
        }
    }
    engine::Node& button(const char* name) { return *world.find(std::string("Canvas/") + name); }
};

TEST_F(AnimatedButtonTest, TheHandlerRunsWhenTheReleaseEnds) {
    struct Case {
        const char* button;
        std::uint64_t steps;  // from the click's step to the handler's
    };
    for (const Case& each : {Case{"Breathing", 11}, Case{"S_Still", 0}}) {
        journal.clear();
        tap(button(each.button));
        const std::uint64_t clicked = world.time().step();
        run(0.5);
        EXPECT_THAT(journal, ElementsAre(std::string(each.button) + " " + std::to_string(clicked + each.steps)));
    }
}

TEST_F(AnimatedButtonTest, APressDraggedOffStaysSquashedUntilTheRelease) {
    engine::Node& breathing = button("Breathing");
    press({0, 300});
    moveTo({0, 0});
    run(0.5);
    EXPECT_LT(breathing.scale().x, 0.9f);
    EXPECT_TRUE(breathing.get<BtnAnimationBase>()->isPointExit);
    release({0, 0});
    run(0.21);
    EXPECT_NEAR(breathing.scale().x, 1, 0.05f);
    EXPECT_THAT(journal, IsEmpty());

    // Made not interactable while it pulses: the pulse does not start again, and presses do nothing.
    breathing.require<engine::Button>().setInteractable(false);
    run(2.3);
    const engine::Vec2 resting = breathing.scale();
    run(2.3);
    EXPECT_EQ(breathing.scale(), resting);
    tap(breathing);
    run(0.3);
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace ui::test
