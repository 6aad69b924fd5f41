// The renderer drawing into memory: orientation, blending, clips, the letterbox, the blur, uploads and read-backs.
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"
#include "engine/draw/texture.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Blend;
using engine::Color;
using engine::DrawList;
using engine::FrameView;
using engine::Pixels;
using engine::Rect;
using engine::Renderer;
using engine::Vec2;

/// A game screen of 72 x 128 pixels shows the 720 x 1280 design canvas at a tenth of its size.
constexpr Vec2 screen{72, 128};
// A design point (x, y) lands on pixel (36 + x / 10, 64 - y / 10), since the design origin is the
// middle of the screen and y points up. The positions probed below follow from this: (-180, 320)
// lands on (18, 32).
const FrameView view{.screenPixels = screen, .designScale = 0.1f};
const engine::Affine identity(1.0f);

struct Rgba {
    // Held as int so that a failed check prints numbers; a std::uint8_t would be streamed as a
    // character.
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Row 0 is the top of the picture. The position is not checked, so callers must stay within width
// and height.
Rgba at(const Pixels& pixels, int x, int y) {
    // Four bytes a pixel, row after row: in a picture 72 wide, (45, 16) starts at byte (16 * 72 +
    // 45) * 4 = 4788.
    const std::size_t i = (std::size_t(y) * pixels.width + x) * 4;
    return {pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2], pixels.rgba[i + 3]};
}

// Each channel may be off by the tolerance on its own, which absorbs rounding: half coverage may
// come out as 127 or 128.
MATCHER_P2(Near, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

/// An 8 x 8 picture in four blocks: red at the top left, green at the top right, blue and white below them.
Pixels quadrants() {
    Pixels pixels{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Rgba c = y < 4 ? (x < 4 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                                 : (x < 4 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255});
            std::uint8_t* p = &pixels.rgba[(std::size_t(y) * 8 + x) * 4];
            p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b), p[3] = std::uint8_t(c.a);
        }
    return pixels;
}

// The buffer starts empty and grows by one pixel a turn, so it ends at exactly width * height * 4
// bytes, the length a texture of that size needs.
Pixels plain(int width, int height, Rgba c) {
    Pixels pixels{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        pixels.rgba.insert(pixels.rgba.end(),
                           {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)});
    return pixels;
}

// Each test must leave the error log empty. One that provokes an error has to take it from the log
// itself before it ends.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        engine::log::setPrinted(false);
        // Drops what earlier tests left behind, so that the check in the destructor counts this
        // test's errors alone.
        engine::log::takeErrors();
    }
    ~RendererTest() override {
        EXPECT_THAT(engine::log::takeErrors(), ::testing::IsEmpty());
        engine::log::setPrinted(true);
    }

    // A test that needs another output size replaces this one with its own.
    std::unique_ptr<Renderer> renderer = Renderer::inMemory(int(screen.x), int(screen.y));
};

TEST_F(RendererTest, DrawsPicturesPlainColourAdditionAndClipsTheRightWayUp) {
    ASSERT_TRUE(renderer);
    engine::PixelTexture texture(quadrants());
    const engine::Picture picture{.name = "quadrants", .texture = &texture, .pixels = {{0, 0}, {8, 8}}, .size = {8, 8}};
    DrawList list;
    // Each quarter of the screen shows one thing; design pixels have y up, so positive y is the top half.
    list.picture(picture, identity, {{0, 0}, {360, 640}}, Color::white());
    // The order of these calls matters: the blue must lie under the half-transparent red to give
    // (128, 0, 127), and the green must be there before red is added to it.
    list.rectangle(identity, {{-360, -640}, {0, 0}}, Color{0, 0, 1, 1});
    list.rectangle(identity, {{-360, -640}, {0, 0}}, Color{1, 0, 0, 0.5f});
    list.rectangle(identity, {{0, -640}, {360, 0}}, Color{0, 1, 0, 1});
    // With the default blend the opaque red would simply replace the green; adding gives (255,
    // 255, 0).
    list.rectangle(identity, {{0, -640}, {360, 0}}, Color{1, 0, 0, 1}, Blend::add);
    // In pixels the clip covers x 0 to 18 and y 0 to 32, while the white rectangle covers x 0 to
    // 36 and y 0 to 64. So (9, 16) turns white, and (27, 16) and (9, 48) stay black.
    list.pushClip({{-360, 320}, {-180, 640}});
    list.rectangle(identity, {{-360, 0}, {0, 640}}, Color::white());
    list.popClip();
    list.sort();
    renderer->draw(list, view);
    const Pixels frame = renderer->capture();
    ASSERT_EQ(frame.width, 72);
    ASSERT_EQ(frame.height, 128);

    const struct {
        int x, y;
        Rgba expected;
        const char* what;
    } cases[] = {
        {45, 16, {255, 0, 0, 255}, "the picture's top left"},
        {63, 16, {0, 255, 0, 255}, "the picture's top right"},
        {45, 48, {0, 0, 255, 255}, "the picture's bottom left"},
        {63, 48, {255, 255, 255, 255}, "the picture's bottom right"},
        {18, 96, {128, 0, 127, 255}, "half-transparent red over blue"},
        {54, 96, {255, 255, 0, 255}, "red added to green"},
        {9, 16, {255, 255, 255, 255}, "inside the clip"},
        {27, 16, {0, 0, 0, 255}, "right of the clip"},
        {9, 48, {0, 0, 0, 255}, "below the clip"},
    };
    for (const auto& c : cases) EXPECT_THAT(at(frame, c.x, c.y), Near(c.expected, 2)) << c.what;
}

TEST_F(RendererTest, LetterboxesTheGameScreenIntoAnOutputOfAnotherShape) {
    renderer = Renderer::inMemory(200, 200);
    ASSERT_TRUE(renderer);
    DrawList list;
    // Wider than the screen: what lies beyond it stays in the bars' black.
    list.rectangle(identity, {{-2000, -2000}, {2000, 2000}}, Color::white());
    list.rectangle(identity, {{-360, 0}, {0, 640}}, Color{1, 0, 0, 1});
    list.sort();
    renderer->draw(list, view);

    // The height limits the scale: 200 / 128 = 1.5625, and 72 * 1.5625 = 112.5 gives a width of
    // 113. The 87 pixels left over are split, which puts the box at x 43.
    const engine::Letterbox box = renderer->letterbox(screen);
    EXPECT_EQ(box.size, Vec2(113, 200));
    EXPECT_EQ(box.origin, Vec2(43, 0));
    const Pixels frame = renderer->capture();
    // The capture holds the game screen without the bars, hence 113 wide and not 200.
    ASSERT_EQ(frame.width, 113);
    ASSERT_EQ(frame.height, 200);
    EXPECT_THAT(at(frame, 20, 40), Near(Rgba{255, 0, 0, 255}, 2)) << "the top left of the game screen";
    EXPECT_THAT(at(frame, 90, 150), Near(Rgba{255, 255, 255, 255}, 2));

    // The red quarter ends half-way across the game screen, wherever the screen lies in the output.
    EXPECT_THAT(at(frame, 55, 99), Near(Rgba{255, 0, 0, 255}, 2));
    // The red ends at x 56.5 and y 100, so this pixel lies just right of it and the next one just
    // below it.
    EXPECT_THAT(at(frame, 58, 99), Near(Rgba{255, 255, 255, 255}, 2));
    EXPECT_THAT(at(frame, 55, 101), Near(Rgba{255, 255, 255, 255}, 2));
    // The bar is taken off before scaling: (100 - 43) / 113 * 72 is about 36.3, and 100 / 200 *
    // 128 is 64.
    const Vec2 middle = box.toScreenPixel({100, 100});
    EXPECT_NEAR(middle.x, 36, 0.5);
    EXPECT_NEAR(middle.y, 64, 0.5);
}

/// The blur is measured in design pixels, so it is tested on a screen of half the design size.
const FrameView halfSize{.screenPixels = {360, 640}, .designScale = 0.5f, .blurBelowOrder = 10};

/// How many pixels of the middle row are neither the left side's white nor the right side's black.
int edgeWidth(Renderer& renderer, float blur) {
    DrawList list;
    // Order 0 lies under blurBelowOrder, which is 10, so the rectangle belongs to the part that is
    // blurred.
    list.setOrder(0);
    list.rectangle(identity, {{-360, -640}, {0, 640}}, Color::white());
    list.sort();
    FrameView blurred = halfSize;
    blurred.blur = blur;
    renderer.draw(list, blurred);
    const Pixels frame = renderer.capture();
    int soft = 0;
    // Row 320 is the middle of 640. Values within 8 of black or white count as flat, so the faint
    // tails of the blur do not widen the result.
    for (int x = 0; x < frame.width; ++x)
        if (const int v = at(frame, x, 320).r; v > 8 && v < 247) ++soft;
    return soft;
}

TEST_F(RendererTest, TheBlurSoftensWhatLiesBelowItsOrderAndGrowsWithTheAmount) {
    renderer = Renderer::inMemory(360, 640);
    ASSERT_TRUE(renderer);
    const int sharp = edgeWidth(*renderer, 0), little = edgeWidth(*renderer, 0.3f), half = edgeWidth(*renderer, 0.6f),
              full = edgeWidth(*renderer, 1);
    // The edge at design x 0 falls between pixels 179 and 180, so without a blur no pixel is
    // partly covered.
    EXPECT_EQ(sharp, 0);
    EXPECT_GT(little, 0);
    EXPECT_LT(little, half);
    EXPECT_LT(half, full);
    EXPECT_GE(full, 8);

    // What lies at or above the order is drawn sharp over the blurred part, which it leaves as it was around it.
    FrameView blurred = halfSize;
    blurred.blur = 1;
    auto frameOf = [&](bool withSquare) {
        DrawList list;
        list.setOrder(0);
        list.rectangle(identity, {{-360, -640}, {0, 640}}, Color::white());
        // An order equal to blurBelowOrder already counts as above the blur; 9 would be blurred.
        list.setOrder(10);
        // At half size the square covers x 180 + 4 = 184 up to 280 and y 270 to 370, so its first
        // and last pixels on row 320 are 184 and 279.
        if (withSquare) list.rectangle(identity, {{8, -100}, {200, 100}}, Color{0, 1, 0, 1});
        list.sort();
        renderer->draw(list, blurred);
        return renderer->capture();
    };
    const Pixels without = frameOf(false), with = frameOf(true);
    for (int x : {184, 230, 279}) EXPECT_EQ(at(with, x, 320), (Rgba{0, 255, 0, 255})) << "the square at x " << x;
    for (int x : {182, 183, 280, 281}) EXPECT_EQ(at(with, x, 320), at(without, x, 320)) << "beside it at x " << x;
    // Without a blur, pixel 183 would be plain black on both frames, and the comparison beside the
    // square would prove nothing.
    EXPECT_GT(at(with, 183, 320).r, 8) << "the blur reaches past the square's edge";
}

TEST_F(RendererTest, UploadsATextureAgainOnlyWhenItsVersionChangesAndDropsUnusedOnes) {
    engine::PixelTexture texture(plain(4, 4, {255, 0, 0, 255}));
    // The texture fills the whole screen, so the middle pixel alone tells which contents were
    // drawn.
    auto frameOf = [&] {
        DrawList list;
        list.textured(&texture, {{0, 0}, {1, 1}}, identity, {{-360, -640}, {360, 640}}, Color::white());
        list.sort();
        renderer->draw(list, view);
        return at(renderer->capture(), 36, 64);
    };
    EXPECT_EQ(frameOf(), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frameOf(), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(renderer->uploads(), 1u);

    // Replacing the pixels keeps the same texture object, so the renderer has to notice the change
    // by the version and not by the address.
    texture.replace(plain(4, 4, {0, 0, 255, 255}));
    EXPECT_EQ(frameOf(), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(renderer->uploads(), 2u);
    texture.replace(plain(2, 2, {0, 255, 0, 255}));
    EXPECT_EQ(frameOf(), (Rgba{0, 255, 0, 255})) << "a new size";
    EXPECT_EQ(renderer->uploads(), 3u);

    renderer->forget(&texture);
    EXPECT_EQ(renderer->cachedTextures(), 0u);
    // The texture itself did not change; it is uploaded a fourth time because its cached copy was
    // dropped.
    EXPECT_EQ(frameOf(), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(renderer->uploads(), 4u);

    const DrawList empty;
    // The <= draws one frame more than keepUnusedFrames, enough to pass the limit.
    for (std::uint64_t i = 0; i <= engine::TextureCache::keepUnusedFrames; ++i) renderer->draw(empty, view);
    EXPECT_EQ(renderer->cachedTextures(), 0u) << "unused for long enough";
}

TEST_F(RendererTest, AMalformedTextureIsReportedOnceAndNotDrawn) {
    // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes, and this one has 10.
    engine::PixelTexture broken(Pixels{4, 4, std::vector<std::uint8_t>(10)});
    DrawList list;
    list.textured(&broken, {{0, 0}, {1, 1}}, identity, {{-360, -640}, {360, 640}}, Color::white());
    list.sort();
    renderer->draw(list, view);
    // The second draw meets the same broken texture again and must not add a second error.
    renderer->draw(list, view);
    EXPECT_EQ(at(renderer->capture(), 36, 64), (Rgba{0, 0, 0, 255}));
    // Taking the errors here also empties the log, which the fixture's destructor insists on.
    const auto errors = engine::log::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("4 x 4 pixels holds 10 bytes"));
}

TEST_F(RendererTest, RendersIntoPixelsWithStraightAlphaAndSavesThemAsPng) {
    DrawList list;
    list.rectangle(identity, {{-360, 0}, {0, 640}}, Color{1, 0, 0, 0.5f});
    list.rectangle(identity, {{0, 0}, {360, 640}}, Color{0, 0, 1, 1});
    list.sort();
    const Pixels pixels = renderer->renderToPixels(list, view);
    ASSERT_EQ(pixels.width, 72);
    ASSERT_EQ(pixels.height, 128);
    // Straight alpha keeps the red at 255 beside an alpha of 128; premultiplied pixels would read
    // (128, 0, 0, 128).
    EXPECT_THAT(at(pixels, 18, 32), Near(Rgba{255, 0, 0, 128}, 2)) << "half-covered red keeps its colour";
    EXPECT_EQ(at(pixels, 54, 32), (Rgba{0, 0, 255, 255}));
    // Unlike capture(), which shows opaque black where nothing was drawn, these pixels stay
    // transparent there.
    EXPECT_EQ(at(pixels, 36, 96).a, 0) << "nothing drawn";

    const auto file = std::filesystem::temp_directory_path() / "vantrope-render-test.png";
    ASSERT_TRUE(engine::savePng(pixels, file));
    const engine::FileTexture read(file, 72, 128);
    // PNG is lossless, so the bytes must match exactly, with no tolerance.
    EXPECT_EQ(read.pixels().rgba, pixels.rgba);
    std::filesystem::remove(file);
}

}  // namespace
