// The triangles an image adds to the draw list: fills, nine-slicing, fitting, plain rectangles.
#include "engine/ui/image.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using engine::Vec2;
using testing::ElementsAre;

constexpr float page = 512;  // the test sheet's page side

class ImageTest : public test::UiTest {
protected:
    ImageTest() {
        engine::Node& canvas = world.createRoot("Screen");
        canvas.add<engine::Canvas>();
        shown = &canvas.addChild("Shown");
        image = &shown->add<engine::Image>();
    }
    const engine::DrawList& drawn() {
        list.clear();
        image->draw(list);
        return list;
    }
    /// The area the list's triangles cover.
    float area() {
        const auto& v = drawn().vertices();
        const auto& i = list.indices();
        float total = 0;
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
            total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return total;
    }

    engine::Node* shown = nullptr;
    engine::Image* image = nullptr;
    engine::DrawList list;
};

TEST_F(ImageTest, HorizontalFillOfAHalfShowsTheLeftHalfOfThePicture) {
    image->setPicture("test/kit/bar");  // 200 x 40 page pixels from (200, 0)
    shown->setSize({200, 100});
    image->setFill(0.5f);
    const auto& vertices = drawn().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(list.indices().size(), 6u);
    for (const engine::Vertex& vertex : vertices) {
        EXPECT_TRUE(vertex.position.x == -100 || vertex.position.x == 0) << vertex.position.x;
        EXPECT_TRUE(vertex.position.y == -50 || vertex.position.y == 50) << vertex.position.y;
        // The page follows the position: the left half of the picture, top of the page at the top.
        EXPECT_FLOAT_EQ(vertex.uv.x, (200 + (vertex.position.x + 100)) / page);
        EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.y > 0 ? 0 : 40 / page);
    }
    EXPECT_FLOAT_EQ(area(), 100 * 100);
}

TEST_F(ImageTest, FillsCoverTheirShareOfTheRectangle) {
    shown->setSize({100, 100});
    image->setColor(engine::Color::white());
    struct Case {
        engine::FillMode mode;
        float fill, area;
    };
    using Mode = engine::FillMode;
    // A radial fill of 0.9 leaves the slice of 36 degrees left of the top: a triangle 50 tall, tan(36) * 50 wide.
    const float lastSlice = 0.5f * 50 * 50 * std::tan(36 * 3.14159265f / 180);
    for (const Case& c :
         {Case{Mode::vertical, 0.3f, 3000}, Case{Mode::radial, 0.125f, 1250}, Case{Mode::radial, 0.25f, 2500},
          Case{Mode::radial, 0.5f, 5000}, Case{Mode::radial, 0.75f, 7500}, Case{Mode::radial, 0.9f, 10000 - lastSlice},
          Case{Mode::radial, 0, 0}}) {
        image->setFillMode(c.mode);
        image->setFill(c.fill);
        EXPECT_NEAR(area(), c.area, 0.5f) << int(c.mode) << " " << c.fill;
    }
    // A quarter of a pie from the top, clockwise: the top right quarter.
    image->setFillMode(Mode::radial);
    image->setFill(0.25f);
    for (const engine::Vertex& vertex : drawn().vertices()) {
        EXPECT_GE(vertex.position.x, -1e-4f);
        EXPECT_GE(vertex.position.y, -1e-4f);
    }
}

TEST_F(ImageTest, NineSliceCornersKeepTheirSize) {
    image->setPicture("test/kit/frame");  // 80 x 80 design pixels, borders of 20, two page pixels to one
    struct Case {
        Vec2 size;
        std::set<float> xs, ys;
        std::size_t patches;
    };
    for (const Case& c : {Case{{300, 100}, {-150, -130, 130, 150}, {-50, -30, 30, 50}, 9},
                          Case{{30, 100}, {-15, 0, 15}, {-50, -30, 30, 50}, 6}}) {
        shown->setSize(c.size);
        std::set<float> xs, ys;
        for (const engine::Vertex& vertex : drawn().vertices()) {
            xs.insert(vertex.position.x);
            ys.insert(vertex.position.y);
        }
        EXPECT_EQ(xs, c.xs) << c.size.x;
        EXPECT_EQ(ys, c.ys) << c.size.x;
        EXPECT_EQ(list.vertices().size(), 4 * c.patches);
    }
    // The top left corner shows the picture's top left corner, whole.
    shown->setSize({300, 100});
    const auto& corner = drawn().vertices();
    EXPECT_EQ(corner[0].position, Vec2(-150, 50));
    EXPECT_EQ(corner[0].uv, Vec2(0, 0));
    EXPECT_EQ(corner[2].position, Vec2(-130, 30));
    EXPECT_EQ(corner[2].uv, Vec2(40 / page, 40 / page));
}

TEST_F(ImageTest, FitKeepsTheProportions) {
    image->setPicture("test/kit/photo");  // 200 x 100 design pixels, 400 x 200 page pixels from (0, 200)
    shown->setSize({100, 100});
    image->setFit(engine::ImageFit::inside);
    const auto inside = drawn().vertices();
    EXPECT_EQ(inside[0].position, Vec2(-50, 25));
    EXPECT_EQ(inside[2].position, Vec2(50, -25));
    EXPECT_EQ(inside[0].uv, Vec2(0, 200 / page));
    image->setFit(engine::ImageFit::cover);
    const auto cover = drawn().vertices();
    EXPECT_EQ(cover[0].position, Vec2(-50, 50));
    EXPECT_EQ(cover[0].uv, Vec2(100 / page, 200 / page));  // the middle half of the picture
    EXPECT_EQ(cover[2].uv, Vec2(300 / page, 400 / page));
}

TEST_F(ImageTest, PlainRectanglesAndWhatIsNotDrawn) {
    EXPECT_TRUE(drawn().batches().empty());  // no picture and no colour
    image->setColor(engine::Color::parse("#ff000080"));
    shown->setAlpha(0.5f);
    ASSERT_EQ(drawn().batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.5f * 128 / 255);
    image->setBlend(engine::Blend::add);
    EXPECT_EQ(drawn().batches()[0].blend, engine::Blend::add);
    shown->setAlpha(0);
    EXPECT_TRUE(drawn().batches().empty());
}

TEST_F(ImageTest, MaskClipsWhatIsDrawnBelowIt) {
    shown->setSize({200, 100});
    shown->setPosition({50, 0});
    shown->add<engine::Mask>();
    image->setColor(engine::Color::white());
    shown->addChild("Inside").add<engine::Image>().setColor(engine::Color::white());
    engine::DrawList frame;
    world.collectDrawing(frame);
    ASSERT_EQ(frame.clips().size(), 1u);
    EXPECT_EQ(frame.clips()[0].min, Vec2(-50, -50));
    EXPECT_EQ(frame.clips()[0].max, Vec2(150, 50));
    ASSERT_FALSE(frame.batches().empty());
    EXPECT_EQ(frame.batches().back().clip, 0);  // the child's rectangle
}

}  // namespace
