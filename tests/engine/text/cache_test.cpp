// The cache of drawn texts: a text that does not change is shaped once, and the least recently used go first.
#include "engine/text/text_cache.h"
#include "text_support.h"

#include <functional>

namespace {

using engine::TextCache;
using engine::TextRequest;
using test::request;

class CacheTest : public test::TextTest {};

TEST_F(CacheTest, ATextIsShapedOnceUntilSomethingThatChangesItsPixelsChanges) {
    TextCache cache;
    TextRequest base = request("Level 12", {300, 80});
    base.style.outline = engine::Color::parse("#000000");
    const auto shapesBefore = engine::textShapeCount();
    const auto first = cache.get(base);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cache.get(base), first);
    EXPECT_EQ(engine::textShapeCount() - shapesBefore, 1u);
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_EQ(cache.hits(), 5u);

    struct Change {
        const char* name;
        std::function<void(TextRequest&)> apply;
    };
    const Change changes[] = {
        {"text", [](TextRequest& r) { r.style.text = "Level 13"; }},
        {"size", [](TextRequest& r) { r.style.size = 38; }},
        {"colour", [](TextRequest& r) { r.style.color = engine::Color::parse("#ffcc00"); }},
        {"outline colour", [](TextRequest& r) { r.style.outline = engine::Color::parse("#202020"); }},
        {"outline width", [](TextRequest& r) { r.style.outlineWidth = 7; }},
        {"no outline", [](TextRequest& r) { r.style.outline.reset(); }},
        {"shadow", [](TextRequest& r) { r.style.shadow = engine::Color::parse("#00000080"); }},
        {"align", [](TextRequest& r) { r.style.align = engine::TextAlign::left; }},
        {"top", [](TextRequest& r) { r.style.top = true; }},
        {"wrap", [](TextRequest& r) { r.style.wrap = true; }},
        {"weight", [](TextRequest& r) { r.style.weight = 700; }},
        {"line spacing", [](TextRequest& r) { r.style.lineSpacing = 1.5f; }},
        {"box", [](TextRequest& r) { r.box.x = 250; }},
        {"scale", [](TextRequest& r) { r.pixelScale = 2; }},
        {"grow", [](TextRequest& r) { r.grow = true; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TextRequest changed = base;
        change.apply(changed);
        EXPECT_NE(cache.get(changed), first);
    }
    engine::setTextLanguage("ja");
    EXPECT_NE(cache.get(base), first);
    engine::setTextFamily("ja", "WenQuanYi Micro Hei, Lemonada");
    const auto otherFamily = cache.get(base);
    EXPECT_NE(otherFamily, first);
    engine::setTextFamily("ja", "");
    engine::setTextLanguage("en");
    EXPECT_EQ(cache.get(base), first);

    // With grow only the width of the box matters: the text sets the height.
    TextRequest grown = base;
    grown.grow = true;
    const auto grownOnce = cache.get(grown);
    grown.box.y = 999;
    EXPECT_EQ(cache.get(grown), grownOnce);
}

TEST_F(CacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    TextCache cache;
    const auto a = cache.get(request("Apple", {300, 80}));
    const std::size_t one = cache.bytes();
    cache.setBudget(one * 3 + one / 2);  // room for three of these
    const auto b = cache.get(request("Berry", {300, 80}));
    cache.get(request("Candy", {300, 80}));
    cache.get(request("Apple", {300, 80}));  // now the most recent
    cache.get(request("Donut", {300, 80}));
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_EQ(cache.entries(), 3u);
    const auto misses = cache.misses();
    cache.get(request("Apple", {300, 80}));
    EXPECT_EQ(cache.misses(), misses);  // kept
    cache.get(request("Berry", {300, 80}));
    EXPECT_EQ(cache.misses(), misses + 1);  // dropped, drawn again
    // A holder's entry outlives its place in the cache.
    EXPECT_EQ(b->texture->pixels().rgba.size(), std::size_t(b->texture->width()) * b->texture->height() * 4);

    cache.setBudget(1);  // smaller than any text: the newest stays, for it is about to be drawn
    EXPECT_EQ(cache.entries(), 1u);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

}  // namespace
