// Laying out and drawing a text: fitting its box, outline and shadow, alignment, direction and scale.
#include "text_support.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using engine::Vec2;
using test::request;

// The base fixture empties the error log and sets English before each test, so an error found in a
// test was logged by that test.
class RasterTest : public test::TextTest {};

// Every case asks for the default size of 40. The roomy ones must keep it exactly, and the others
// must come back smaller with the expected number of lines.
TEST_F(RasterTest, ShrinksToTheLargestSizeThatFitsItsBox) {
    struct Case {
        const char* name;
        const char* text;
        Vec2 box;
        bool wrap;
        bool shrinks;
        int lines;
    };
    for (const Case c :
         {Case{"short in a large box", "Play", {300, 100}, false, false, 1},
          Case{"long line in a narrow box", "Collect all the orders!", {200, 100}, false, true, 1},
          Case{"two lines by hand", "Level\nComplete", {400, 60}, false, true, 2},
          Case{"wrapped paragraph", "Match three candies of the same colour to clear them.", {300, 120}, true, true, 3},
          Case{"wrapped and roomy", "Tap to play", {300, 200}, true, false, 1}}) {
        SCOPED_TRACE(c.name);
        auto asked = request(c.text, c.box);
        asked.style.wrap = c.wrap;
        // An outline is set in every case, so the fit is tested with it switched on.
        asked.style.outline = Color::parse("#000000");
        const engine::TextLayoutInfo laid = engine::layoutText(asked);
        EXPECT_LE(laid.size.x, c.box.x + 0.1f);
        EXPECT_LE(laid.size.y, c.box.y + 0.1f);
        EXPECT_EQ(laid.lines, c.lines);
        if (!c.shrinks) {
            EXPECT_EQ(laid.fittedSize, 40);
            continue;
        }
        EXPECT_LT(laid.fittedSize, 40);
        // A pixel larger than what was found no longer fits: it is the largest (below the asked size, sizes are
        // whole pixels).
        EXPECT_EQ(laid.fittedSize, std::floor(laid.fittedSize));
        auto larger = asked;
        larger.style.size = laid.fittedSize + 1;
        // If 28 was found, the same box is asked for 29 and must again answer with less than 29.
        // Without this check a layout that shrinks too far would pass.
        EXPECT_LT(engine::layoutText(larger).fittedSize, larger.style.size);
    }
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

// The same text is drawn twice at one size, so any difference between the two ink rectangles comes
// from the outline alone.
TEST_F(RasterTest, TheOutlineLiesUnderTheFillAndTheColoursComeOutStraight) {
    auto plain = request("Sweet!", {400, 100}, 60);
    plain.style.color = Color::parse("#ff0000");
    auto outlined = plain;
    outlined.style.outline = Color::parse("#0000ff");
    outlined.style.outlineWidth = 5;
    const auto withoutOutline = engine::renderText(plain), withOutline = engine::renderText(outlined);
    // It has the size given in the requests, so drawnInk places both textures in the same box.
    const Rect box{{0, 0}, {400, 100}};
    const Rect bare = test::drawnInk(withoutOutline, box), thick = test::drawnInk(withOutline, box);
    // The outline reaches 5 design pixels beyond the letters on each side.
    EXPECT_NEAR(bare.min.x - thick.min.x, 5, 1.5f);
    EXPECT_NEAR(thick.max.x - bare.max.x, 5, 1.5f);
    EXPECT_NEAR(bare.min.y - thick.min.y, 5, 1.5f);

    int red = 0, blue = 0, faintBlue = 0;
    const auto& rgba = withOutline.texture->pixels().rgba;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The bytes are widened to int because std::array{255, 0, 0, 255} deduces int, and arrays
        // of different element types do not compare.
        const std::array<int, 4> p{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
        // Pure opaque red can survive only where the fill lies over the outline.
        if (p == std::array{255, 0, 0, 255}) ++red;
        if (p == std::array{0, 0, 255, 255}) ++blue;
        // The soft outer edge keeps its colour and loses only alpha: the pixels are not premultiplied.
        if (p[3] > 20 && p[3] < 200 && p[0] < 10 && p[2] > 245) ++faintBlue;
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
    // A premultiplied blue pixel with alpha 100 would store about 100 in its blue byte and fail
    // the test for more than 245.
    EXPECT_GT(faintBlue, 20);
}

TEST_F(RasterTest, TheShadowFallsSoftlyBelowTheLetters) {
    auto lit = request("Great", {400, 100}, 60);
    auto shaded = lit;
    shaded.style.shadow = Color::parse("#000000");
    const Rect box{{0, 0}, {400, 100}};
    // Only the shadow differs between the two requests, so the plain drawing gives the place of
    // the letters.
    const auto plain = engine::renderText(lit), withShadow = engine::renderText(shaded);
    const Rect letters = test::drawnInk(plain, box);
    const Rect both = test::drawnInk(withShadow, box);
    // With y up, a lower shadow has the smaller min.y. Half the nominal offset is enough, as the
    // faint edge of a soft shadow falls below the alpha that drawnInk counts.
    EXPECT_GT(letters.min.y - both.min.y, 60 * engine::shadowOffsetFraction * 0.5f);  // lower
    EXPECT_NEAR(both.max.y, letters.max.y, 2);                                        // and no higher
    // Soft: many levels of alpha in the bottom rows, which only the shadow reaches.
    const engine::Pixels& pixels = withShadow.texture->pixels();
    std::set<int> alphas;
    // Pixel rows run from the top down, so the last six rows are the lowest part of the drawing.
    for (int y = pixels.height - 6; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t* p = &pixels.rgba[std::size_t(y * pixels.width + x) * 4];
            // A fully transparent pixel shows no colour, so its other bytes are not checked.
            if (p[3] > 0) {
                alphas.insert(p[3]);
                EXPECT_LT(p[0] + p[1] + p[2], 10);  // the shadow's black
            }
        }
    // A hard-edged shadow would give only a few levels of alpha.
    EXPECT_GT(alphas.size(), 10u);
}

TEST_F(RasterTest, AlignsInItsBoxLiterallyInEitherDirection) {
    // Centred on the origin, so centred ink is expected at 0 on both axes.
    const Rect box{{-200, -50}, {200, 50}};
    struct Case {
        const char* language;
        const char* text;
    };
    // Each script in each language's direction: Pango would swap left and right where they differ.
    for (const Case c : {Case{"en", "Moves"}, Case{"ar", "حركات"}, Case{"en", "حركات"}, Case{"ar", "Moves"}}) {
        // The language is set before the request is drawn, since it can change the direction of
        // the layout. The fixture puts English back after the test.
        engine::setTextLanguage(c.language);
        for (const TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right})
            for (const bool top : {false, true})
                for (const bool wrap : {false, true}) {
                    SCOPED_TRACE(::testing::Message()
                                 << c.language << " align " << int(align) << " top " << top << " wrap " << wrap);
                    auto asked = request(c.text, box.size());
                    asked.style.align = align;
                    asked.style.top = top;
                    asked.style.wrap = wrap;
                    const Rect ink = test::drawnInk(engine::renderText(asked), box);
                    const float slack = 6;  // a glyph's side bearing
                    // Left means the left edge and right the right edge for every script and
                    // language. The same choice below picks the side of the ink to measure, so a
                    // swapped alignment misses by far more than the slack.
                    const float expected = align == TextAlign::left    ? box.min.x
                                           : align == TextAlign::right ? box.max.x
                                                                       : 0;
                    const float found = align == TextAlign::left    ? ink.min.x
                                        : align == TextAlign::right ? ink.max.x
                                                                    : ink.centre().x;
                    EXPECT_NEAR(found, expected, slack);
                    // With y up, the top of the box is at 50, so hanging text must have ink above
                    // 30. Otherwise the ink is centred on 0, with 10 allowed for letters whose ink
                    // is not centred in their line.
                    if (top) {
                        EXPECT_GT(ink.max.y, box.max.y - 20);  // hangs from the top
                    } else {
                        EXPECT_NEAR(ink.centre().y, 0, 10);
                    }
                    // Whatever the alignment, the ink may pass the sides of the box by at most one
                    // unit.
                    EXPECT_TRUE(ink.min.x >= box.min.x - 1 && ink.max.x <= box.max.x + 1);
                }
    }
}

TEST_F(RasterTest, LineSpacingAndWeightChangeTheLayout) {
    // A zero box sets no limit, so the sizes measured here are the natural ones and no shrinking
    // hides the change.
    auto two = request("Sugar\nRush", {0, 0});
    const auto normal = engine::layoutText(two);
    two.style.lineSpacing = 2;
    // Both lines take the doubled spacing, so the whole height doubles and not just the gap
    // between them.
    EXPECT_NEAR(engine::layoutText(two).size.y, 2 * normal.size.y, 2);

    auto word = request("Booster", {0, 0});
    const float regular = engine::layoutText(word).size.x;
    word.style.weight = 700;
    // A bold weight must widen the word by more than 2 percent, which fails if the weight is
    // ignored.
    EXPECT_GT(engine::layoutText(word).size.x, regular * 1.02f);
}

TEST_F(RasterTest, TheLanguageSetsTheDirectionOfATextWithNoLettersOfItsOwn) {
    // Digits and a slash have no direction of their own; letters keep theirs whatever the language.
    struct Case {
        const char* language;
        const char* text;
        bool rightToLeft;
    };
    for (const Case c : {Case{"en", "12/30", false}, Case{"ar", "12/30", true}, Case{"ar", "Level 3", false},
                         Case{"en", "المستوى", true}}) {
        SCOPED_TRACE(::testing::Message() << c.language << " " << c.text);
        engine::setTextLanguage(c.language);
        // The same digits and slash must give opposite answers under "en" and "ar", while the
        // Latin and Arabic letters keep their own direction under the other language.
        EXPECT_EQ(engine::layoutText(request(c.text, {0, 0})).rightToLeft, c.rightToLeft);
    }
}

TEST_F(RasterTest, DrawsSharperAtAHigherScaleInTheSamePlace) {
    const Rect box{{0, 0}, {300, 80}};
    auto asked = request("Score 1200", box.size());
    const auto single = engine::renderText(asked);
    // Only the scale changes between the two drawings, so the texture should grow 2.5 times while
    // the design size stays the same.
    asked.pixelScale = 2.5f;
    const auto larger = engine::renderText(asked);
    EXPECT_NEAR(float(larger.texture->width()), 2.5f * float(single.texture->width()),
                8);  // the margins stay whole pixels
    // drawnInk divides by each drawing's own scale, so both rectangles are in design units and can
    // be compared directly.
    const Rect a = test::drawnInk(single, box), b = test::drawnInk(larger, box);
    for (const auto& [from, to] : {std::pair{a.min, b.min}, std::pair{a.max, b.max}}) {
        EXPECT_NEAR(from.x, to.x, 1.0f);
        EXPECT_NEAR(from.y, to.y, 1.0f);
    }
    // The fitted size is in design units too and must not follow the pixel scale.
    EXPECT_NEAR(single.layout.fittedSize, larger.layout.fittedSize, 0.01f);
}

TEST_F(RasterTest, BadRequestsAreLoggedAndDrawNothing) {
    EXPECT_EQ(engine::renderText(request("", {100, 100})).texture, nullptr);
    EXPECT_TRUE(engine::log::takeErrors().empty());  // an empty text is no fault
    auto broken = request("Oops", {100, 100});
    broken.pixelScale = 0;
    EXPECT_EQ(engine::renderText(broken).texture, nullptr);
    // A single matcher also demands that there is exactly one error. Taking the errors empties the
    // log, so the next check starts from nothing.
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(testing::HasSubstr("\"Oops\"")));

    // The byte c3 opens a two-byte letter, and the space after it cannot be its second byte. The
    // space also ends the hex escape, which would otherwise swallow the a. The text is still
    // drawn, and the fault is logged.
    const auto cut = engine::renderText(request("Caf\xc3 au lait", {0, 0}));  // a byte cut off a letter
    EXPECT_NE(cut.texture, nullptr);
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(testing::HasSubstr("not valid UTF-8")));
}

}  // namespace

namespace {

TEST_F(RasterTest, AFamilyThatIsNotInstalledIsLoggedOnce) {
    // The second family in the list stands in for the first, which is why no glyph is missing
    // below.
    engine::setTextFamily("de", "Nowhere Sans, Lemonada");
    engine::setTextLanguage("de");
    // Three layouts meet the same absent family, yet the log may hold one error only.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::layoutText(request("Züge", {0, 0})).missingGlyphs, 0);
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(testing::HasSubstr("\"Nowhere Sans\"")));
    // The fixture puts back the language and the printing but not the families, so the setting for
    // "de" must not be left to later tests.
    engine::setTextFamily("de", "");
}

TEST_F(RasterTest, ATextTooLargeForOneTextureIsDrawnAtALowerScale) {
    auto huge = request("Sweet!", {0, 0}, 900);
    // A size of 900 at scale 4 is 3600 pixels to the em, so six letters side by side would pass
    // the 4096 limit.
    huge.pixelScale = 4;
    const auto drawn = engine::renderText(huge);
    ASSERT_NE(drawn.texture, nullptr);
    EXPECT_LE(std::max(drawn.texture->width(), drawn.texture->height()), 4096);
    // The drawing reports the scale it really used, which drawnInk and placeIn users need to map
    // pixels back to design units.
    EXPECT_LT(drawn.pixelScale, 4);
    // Only the resolution gives way; the size of the text stays as asked.
    EXPECT_NEAR(drawn.layout.fittedSize, 900, 0.5f);
    // Still covers the same place, at a lower resolution.
    const engine::Rect placed = drawn.placeIn({{0, 0}, {0, 0}});
    // If the lowered scale were left out of the placing, the drawing would come out too narrow.
    EXPECT_GT(placed.size().x, drawn.layout.size.x * 0.9f);
}

}  // namespace
