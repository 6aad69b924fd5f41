// Pointer events through the event system: clicks, covers, groups that let the pointer through, shields, the wheel.
#include "engine/ui/blocker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes a button's events into a journal.
std::vector<std::string>& listen(engine::Node& node, std::vector<std::string>& journal) {
    auto& button = node.require<engine::Button>();
    // The listeners copy the name but hold the journal by reference, so the journal must outlive
    // any event the button can still get.
    const std::string& name = node.name();
    button.onDown([&journal, name] { journal.push_back(name + " down"); });
    button.onUp([&journal, name] { journal.push_back(name + " up"); });
    button.onClick([&journal, name] { journal.push_back(name + " click"); });
    return journal;
}

// Five buttons of one template write into one journal, so a test sees both that the right button
// heard a gesture and that the others stayed silent. Entries carry the node's own name:
// Panel/Inner writes "Inner click".
class PointerTest : public test::UiTest {
protected:
    PointerTest() {
        world.instantiate("Ui/Buttons");
        for (const char* name : {"Play", "Idle", "Covered", "Behind", "Panel/Inner"})
            listen(node(std::string("Screen/") + name), journal);
    }
    std::vector<std::string> journal;
};

// A path needs at least two points, as the first is the press and the last the release; with just
// two there are no moves between.
struct Gesture {
    const char* name;
    std::vector<Vec2> path;  // the press, the moves, the release
    std::vector<std::string> heard;
};

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheButton) {
    // Play measures 200 x 100, so edge, 90 across and 40 up from on, is still within its half size
    // of 100 x 50.
    const Vec2 on{0, 400}, edge{90, 440}, off{0, 600};
    // Up follows a press on the button even when the release lies elsewhere; a click also needs
    // the release on it. A press that began beside the button gives it nothing, wherever it ends.
    const std::vector<Gesture> gestures = {
        {"tap", {on, on}, {"Play down", "Play up", "Play click"}},
        {"tap near the corner", {edge, edge}, {"Play down", "Play up", "Play click"}},
        {"press that leaves the button", {on, off, off}, {"Play down", "Play up"}},
        {"press that leaves and comes back", {on, off, on}, {"Play down", "Play up", "Play click"}},
        {"press beside, release on it", {off, on, on}, {}},
        {"button that is not interactable", {{0, 250}, {0, 250}}, {}},
    };
    for (const Gesture& gesture : gestures) {
        // Entries of the gesture before would otherwise count towards this one.
        journal.clear();
        press(gesture.path.front());
        for (std::size_t i = 1; i + 1 < gesture.path.size(); ++i) moveTo(gesture.path[i]);
        release(gesture.path.back());
        EXPECT_EQ(journal, gesture.heard) << gesture.name;
    }
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

TEST_F(PointerTest, CoveredButtonHearsNothing) {
    EXPECT_EQ(engine::raycast({0, 0}), &node("Screen/Cover"));
    // Covered itself is active and in place; it is unreachable only because Cover answers at its
    // centre.
    EXPECT_FALSE(engine::reachableAtCentre(node("Screen/Covered")));
    EXPECT_TRUE(engine::reachableAtCentre(node("Screen/Play")));
    EXPECT_TRUE(engine::reachableAtCentre(node("Screen/Play/Icon")));  // its button's face
    tap({0, 0});
    EXPECT_THAT(journal, IsEmpty());
    // Beside the button the cover still swallows the press; away from it nothing is hit at all.
    EXPECT_EQ(engine::raycast({150, 80}), &node("Screen/Cover"));
    EXPECT_EQ(engine::raycast({300, 0}), nullptr);
    // A child without a handler is part of its button's face.
    EXPECT_EQ(engine::raycast({0, 400}), &node("Screen/Play"));
}

TEST_F(PointerTest, ClosedGroupLetsThePointerThroughToWhatIsBehind) {
    auto& group = node("Screen/Panel").require<engine::CanvasGroup>();
    struct Case {
        bool interactable, blocks;
        const char* heard;
    };
    for (const Case& c :
         {Case{true, true, "Inner click"}, Case{true, false, "Behind click"}, Case{false, true, "Behind click"}}) {
        // Both flags are set in every case, so none carries over from the one before. Either flag
        // being false is enough to let the tap through.
        group.setInteractable(c.interactable);
        group.setBlocksRaycasts(c.blocks);
        journal.clear();
        tap({0, -300});
        EXPECT_THAT(journal, testing::Contains(c.heard)) << c.interactable << c.blocks;
        // Down, up and click of a single button: the tap was not shared between Inner and Behind.
        EXPECT_EQ(journal.size(), 3u);
    }
}

TEST_F(PointerTest, HiddenAndDestroyedButtonsAreNotHit) {
    // With the cover hidden, the same tap that was swallowed before reaches the button below.
    node("Screen/Cover").setActive(false);
    tap({0, 0});
    EXPECT_THAT(journal, ElementsAre("Covered down", "Covered up", "Covered click"));
    node("Screen/Covered").destroy();
    EXPECT_EQ(engine::raycast({0, 0}), nullptr);  // at once, though it goes at the end of the step
}

TEST_F(PointerTest, ListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    // Listeners add up and run in the order they were added: the fixture's own, then this one,
    // then the one that must still run after the throw.
    node("Screen/Play").require<engine::Button>().onClick([] { throw std::runtime_error("shop is closed"); });
    node("Screen/Play").require<engine::Button>().onClick([this] { journal.push_back("second"); });
    tap({0, 400});
    EXPECT_THAT(journal, ElementsAre("Play down", "Play up", "Play click", "second"));
    const auto errors = engine::log::takeErrors();
    // The log holds one entry for the throw, and the test stops here if it is empty, since
    // errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Screen/Play"));
    EXPECT_THAT(errors[0], testing::HasSubstr("shop is closed"));
}

TEST_F(PointerTest, ShieldHidesThePointerWhileItCoversIt) {
    engine::Node& card = world.instantiate("Ui/Card");
    // Kept apart from the journal, so that a press on the card can be told from one that fell
    // through to the buttons beneath.
    std::vector<std::string> closed;
    listen(card.at("Close"), closed);
    moveTo({0, 0});
    EXPECT_TRUE(world.input().shielded());
    press({0, -200});  // on the card's button, which lies on the shield
    EXPECT_TRUE(world.input().shielded());
    release({0, -200});
    EXPECT_THAT(closed, ElementsAre("Close down", "Close up", "Close click"));
    EXPECT_THAT(journal, IsEmpty());  // nothing beneath the card heard it
    moveTo({0, 500});                 // above the shield
    EXPECT_FALSE(world.input().shielded());
    moveTo({0, 0});
    EXPECT_TRUE(world.input().shielded());
    card.at("Shade").setActive(false);
    // The pointer stays at (0, 0), so the step alone has to bring the shielded state up to date.
    world.step();
    EXPECT_FALSE(world.input().shielded());
    // Shade is shown again first, so that the last check rests on the group and not on a hidden
    // shade.
    card.at("Shade").setActive(true);
    card.add<engine::CanvasGroup>().setBlocksRaycasts(false);  // a card fading out no longer shields
    world.step();
    EXPECT_FALSE(world.input().shielded());
}

}  // namespace
