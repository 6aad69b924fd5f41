// The Text component: read from data, shaped only when drawn, drawn over its node, growing and scaling.
#include "engine/core/error.h"
#include "engine/draw/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "engine/text/text_cache.h"
#include "engine/world.h"
#include "text_support.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Color;
using engine::Node;
using engine::Text;
using engine::Vec2;
using testing::HasSubstr;

class TextComponentTest : public test::TextTest {
protected:
    TextComponentTest() {
        engine::registerTextComponents();
        // The shared cache outlives each test. A text kept from an earlier one would be served
        // without shaping, and the shape counts below would come out too low.
        engine::TextCache::shared().clear();
        canvas.setScreenSpace(true);
    }

    /// A text below the screen-space root, in design pixels.
    Text& addText(std::string words, Vec2 size) {
        // The node belongs to the world, so the returned reference is good only while the
        // fixture's world lives.
        Node& node = canvas.addChild("Text");
        node.setSize(size);
        Text& text = node.add<Text>();
        text.setText(std::move(words));
        return text;
    }

    // Collecting is what shapes the texts and lets growing ones set their height, so tests call
    // this for its effect as well as for the list. Nothing is rendered.
    engine::DrawList drawFrame() {
        engine::DrawList list;
        world.collectDrawing(list);
        return list;
    }

    /// The rectangle covered by the quad whose vertices start at `first`.
    static engine::Rect quadAt(const engine::DrawList& list, std::size_t first) {
        // Starts from the first vertex and not from zero, or a quad away from the origin would be
        // stretched to reach it. at() throws when the quad is missing, which fails the test.
        engine::Rect quad{list.vertices().at(first).position, list.vertices().at(first).position};
        for (std::size_t i = first; i < first + 4; ++i) {
            quad.min = glm::min(quad.min, list.vertices().at(i).position);
            quad.max = glm::max(quad.max, list.vertices().at(i).position);
        }
        return quad;
    }

    // At 720 x 1280 one screen pixel is one design pixel; tests that need another ratio call
    // setScreenPixels.
    engine::World world{{.screenPixels = {720, 1280},
                         .seed = 1,
                         .resources = std::make_shared<engine::Resources>(
                             std::vector<std::filesystem::path>{TEST_DATA_DIR "/text"}, ASSET_DIR)}};
    // Must stay declared after world, which creates the root this refers to: members are
    // initialised in the order of their declaration.
    Node& canvas = world.createRoot("Canvas");
};

TEST_F(TextComponentTest, ReadsEveryFieldFromData) {
    Node& label = world.instantiate("Text/Label", &canvas);
    const engine::TextStyle& style = label.require<Text>().style();
    EXPECT_EQ(style.text, "Collect all the orders!");
    EXPECT_EQ(style.size, 44);
    EXPECT_EQ(style.color, Color::parse("#fff4d6"));
    EXPECT_EQ(style.outline, Color::parse("#6b2d0c"));
    EXPECT_EQ(style.outlineWidth, 4);
    EXPECT_EQ(style.shadow, Color::parse("#00000066"));
    EXPECT_EQ(style.align, engine::TextAlign::left);
    EXPECT_TRUE(style.top);
    EXPECT_TRUE(style.wrap);
    EXPECT_EQ(style.weight, 700);
    EXPECT_FLOAT_EQ(style.lineSpacing, 1.2f);
    EXPECT_EQ(label.size(), Vec2(400, 120));  // the text does not size its node
}

TEST_F(TextComponentTest, BadFieldsFailNamingTheFileAndTheObject) {
    try {
        world.instantiate("Text/BadAlign");
        // Reached only when nothing was thrown; without it, a bad template that loads would pass
        // the test.
        ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Templates/Text/BadAlign.json: Panel/Title.Text"));
        EXPECT_THAT(error.what(), HasSubstr("\"align\" must be \"left\", \"center\" or \"right\", not \"middle\""));
    }
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case c :
         {Case{R"({"size": 0})", "\"size\" must be above 0"}, Case{R"({"size": "big"})", "\"size\" must be a number"},
          Case{R"({"color": "red"})", "\"color\": not a colour"},
          Case{R"({"outlineWidth": -2})", "\"outlineWidth\" must not be below 0"},
          Case{R"({"weight": "heavy"})", "\"weight\" must be a number from 100 to 900"},
          Case{R"({"weight": 50})", "\"weight\" must be from 100 to 900"},
          Case{R"({"lineSpacing": 0})", "\"lineSpacing\" must be above 0"},
          Case{R"({"wrap": "yes"})", "\"wrap\" must be true or false"},
          Case{R"({"font": "Serif"})", "unknown field \"font\""}, Case{R"("Play")", "a text's fields are an object"}}) {
        SCOPED_TRACE(c.json);
        const auto json = nlohmann::ordered_json::parse(c.json);
        // A fresh text for each case, on no node, so that no field set by one case carries over to
        // the next.
        Text text;
        try {
            // The second argument says where the fields come from, and each message has to begin
            // with it.
            text.configure(engine::Fields(&json, "Shop.json: Title.Text"));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Shop.json: Title.Text: "));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(TextComponentTest, UndrawnRunsShapeNothingAndAnUnchangedTextIsShapedOnce) {
    Text& text = world.instantiate("Text/Label", &canvas).require<Text>();
    // The count keeps running across tests, so only differences from this value mean anything.
    const auto before = engine::textShapeCount();
    world.runSteps(120);
    text.setText("Out of moves!");
    world.runSteps(10);
    EXPECT_EQ(engine::textShapeCount(), before);
    // There is no rendered text until the first frame that draws it.
    EXPECT_EQ(text.drawn(), nullptr);

    for (int frame = 0; frame < 10; ++frame) {
        drawFrame();
        world.step();
    }
    // The words were changed before the first draw, so the label's first text is never shaped, and
    // the ten frames share one shaping.
    EXPECT_EQ(engine::textShapeCount(), before + 1);
    text.setColor(Color::parse("#ff0000"));
    drawFrame();
    drawFrame();
    // The colour is part of the rendered pixels, so changing it costs one more shaping; the second
    // frame reuses it.
    EXPECT_EQ(engine::textShapeCount(), before + 2);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(TextComponentTest, DrawsOneQuadOverItsBoxTintedByItsNode) {
    Text& left = addText("Goal", {400, 80});
    left.setAlign(engine::TextAlign::left);
    left.node().setPosition({-100, 300});
    left.node().setAlpha(0.5f);
    Text& right = addText("Goal", {400, 80});
    right.setAlign(engine::TextAlign::right);
    right.node().setPosition({-100, 0});
    const engine::DrawList list = drawFrame();
    // Both say "Goal", yet the different alignment keeps them apart, so each has a batch and four
    // vertices of its own, in the order they were added.
    ASSERT_EQ(list.batches().size(), 2u);
    ASSERT_EQ(list.vertices().size(), 8u);
    const engine::Rect leftQuad = quadAt(list, 0), rightQuad = quadAt(list, 4);
    // The node's rectangle runs from x -300 to 100; the quads add only a margin around the letters.
    EXPECT_NEAR(leftQuad.min.x, -300, 8);
    // The quad covers the letters and not the whole box: a short word at the left ends well before
    // the box's right edge at 100.
    EXPECT_LT(leftQuad.max.x, 0);
    EXPECT_NEAR(rightQuad.max.x, 100, 8);
    EXPECT_GT(rightQuad.min.x, -200);
    EXPECT_NEAR(leftQuad.centre().y, 300, 10);
    EXPECT_NEAR(rightQuad.centre().y, 0, 10);
    // The node's alpha reaches the quad as a vertex colour. The text's own colour is in the
    // texture, so the tint is otherwise white.
    EXPECT_EQ(list.vertices()[0].color, Color::white().withAlpha(0.5f));
    EXPECT_EQ(list.batches()[0].texture, left.drawn()->texture.get());
    // Shown pixel for pixel, the texture's corners fall on whole pixels of the screen, however the node lies.
    left.node().setPosition({-100.37f, 300.61f});
    // This gives 1.5 pixels to a design pixel, so the uneven position above would fall between
    // pixels if it were not snapped.
    world.setScreenPixels({1080, 1920});
    const engine::DrawList shifted = drawFrame();
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 pixel = world.screenToPixel(shifted.vertices()[corner].position);
        EXPECT_NEAR(pixel.x, std::round(pixel.x), 0.01f);
        EXPECT_NEAR(pixel.y, std::round(pixel.y), 0.01f);
    }
}

TEST_F(TextComponentTest, GrowSetsTheNodesHeightWhenDrawn) {
    Text& text = addText("Match three candies of the same colour to clear them from the board.", {300, 10});
    text.setGrow(true);
    text.node().setPivot({0.5f, 1});  // hangs from its top, as in a scroll view
    world.runSteps(5);
    EXPECT_EQ(text.node().size().y, 10);  // not before it is drawn
    drawFrame();
    const float grown = text.node().size().y;
    EXPECT_GT(grown, 3 * text.size());  // several lines at the full size
    // A growing text is not shrunk to fit the box, even though the node began only 10 high.
    EXPECT_EQ(text.drawn()->layout.fittedSize, text.size());
    EXPECT_EQ(text.measure().lines, text.drawn()->layout.lines);
    text.setText(text.text() + " Special candies clear more.");
    drawFrame();
    const float regrown = text.node().size().y;
    EXPECT_GT(regrown, grown);
    // Drawn within the grown rectangle, which still hangs from the same top.
    const engine::Rect quad = quadAt(drawFrame(), 0);
    // The node sits at the origin with its pivot at the top, so its rectangle runs from y 0 down
    // to -regrown.
    EXPECT_NEAR(quad.max.y, 0, 8);
    EXPECT_NEAR(quad.min.y, -regrown, 16);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(TextComponentTest, AScaleTweenReshapesAFewTimesAndTheTextStaysSharp) {
    world.setScreenPixels({1440, 2560});  // two pixels to a design pixel
    Text& text = addText("Sweet!", {300, 100});
    const auto before = engine::textShapeCount();
    constexpr int steps = 90;
    for (int step = 0; step <= steps; ++step) {
        // Runs from 0.5 to 2, which doubles twice. With four steps to a doubling and both ends
        // counted, that makes at most 2 * 4 + 1 = 9 sizes.
        const float scale = 0.5f + 1.5f * float(step) / steps;
        text.node().setScale(scale);
        drawFrame();
        // Two screen pixels to a design pixel, times the node's scale: from 1 up to 4.
        const float shown = 2 * scale;
        EXPECT_GE(text.drawn()->pixelScale, shown * 0.999f);  // never blurred by enlarging
        // A quarter of an octave is a factor of about 1.19, so rounding up to the next step stays
        // below 1.2.
        EXPECT_LT(text.drawn()->pixelScale, shown * 1.2f);    // nor much larger than needed
        world.step();
    }
    // Two octaves at four steps an octave.
    EXPECT_LE(engine::textShapeCount() - before, 9u);

    text.node().setScale(0);  // popped in from nothing: drawn at no scale, no fault
    EXPECT_TRUE(drawFrame().vertices().empty());
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(TextComponentTest, PreferredSizeMeasuresTheTextAtItsAskedSize) {
    Text& text = addText("Play", {50, 50});
    const Vec2 play = text.preferredSize();
    text.setText("Play again");
    const Vec2 again = text.preferredSize();
    EXPECT_GT(again.x, play.x * 1.8f);
    EXPECT_NEAR(again.y, play.y, 1);
    EXPECT_GT(play.x, 50);                                 // not squeezed into the node
    // Given a width, the measure wraps the words to it; without one, as above, the text stays on a
    // single line.
    EXPECT_GT(text.preferredSize(150).y, again.y * 1.8f);  // two lines at that width
}

}  // namespace
