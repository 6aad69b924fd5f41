// Point queries over colliders: the board asks which piece lies under a touch.
#include "engine/ui/collider.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;

class ColliderTest : public test::UiTest {
protected:
    ColliderTest() : board(world.createRoot("Board")) {}
    /// A piece of 100 x 100 design pixels (one world unit) at a place on the board.
    engine::Node& piece(const std::string& name, Vec2 at, std::optional<int> order = std::nullopt) {
        engine::Node& made = board.addChild(name);
        made.setPosition(at);
        made.setOrder(order);
        made.add<engine::Collider>();
        return made;
    }
    engine::Node& board;
};

TEST_F(ColliderTest, TopmostColliderUnderThePointAnswers) {
    board.setPosition({-4, -4});
    board.setScale(0.8f);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            piece("Piece" + std::to_string(row) + "_" + std::to_string(column), {float(column), float(row)});
    // World units: the board is scaled, so column 5, row 2 lies at (-4 + 5 * 0.8, -4 + 2 * 0.8).
    EXPECT_EQ(engine::pointQuery({0, -2.4f}), board.find("Piece2_5"));
    EXPECT_EQ(engine::pointQuery({0.35f, -2.4f}), board.find("Piece2_5"));
    EXPECT_EQ(engine::pointQuery({-5, 0}), nullptr);

    // Overlapping: a higher sorting order wins, then the later in the tree.
    engine::Node& later = piece("Later", {5, 2});
    EXPECT_EQ(engine::pointQuery({0, -2.4f}), &later);
    engine::Node& above = piece("Above", {5, 2}, 3);
    EXPECT_EQ(engine::pointQuery({0, -2.4f}), &above);
    above.setActive(false);
    EXPECT_EQ(engine::pointQuery({0, -2.4f}), &later);
    later.destroy();
    EXPECT_EQ(engine::pointQuery({0, -2.4f}), board.find("Piece2_5"));
}

TEST_F(ColliderTest, CollidersBelowACanvasAreFoundWhereThePointShows) {
    engine::Node& canvas = world.createRoot("Screen");
    canvas.add<engine::Canvas>();
    engine::Node& badge = canvas.addChild("Badge");
    badge.setPosition({200, 0});  // design pixels
    badge.add<engine::Collider>();
    const Vec2 onBadge = world.screenToWorld({200, 0});
    EXPECT_EQ(engine::pointQuery(onBadge), &badge);
    EXPECT_EQ(engine::pointQuery(world.screenToWorld({0, 0})), nullptr);
}

}  // namespace
