#include "engine/text/text.h"

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_settings.h"
#include "engine/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A node's scale on screen is rounded up to one of this many steps an octave.
constexpr float scaleStepsPerOctave = 4;
/// Texts shown smaller or larger than this are drawn at these scales.
constexpr float smallestScale = 1.0f / 16;
constexpr float largestScale = 8;

constexpr std::array<std::pair<std::string_view, int>, 7> weightNames{{{"thin", 100},
                                                                       {"light", 300},
                                                                       {"normal", 400},
                                                                       {"regular", 400},
                                                                       {"medium", 500},
                                                                       {"semibold", 600},
                                                                       {"bold", 700}}};

TextAlign readAlign(const Fields& fields) {
    const std::string align = fields.text("align", "center");
    if (align == "left") return TextAlign::left;
    if (align == "center") return TextAlign::center;
    if (align == "right") return TextAlign::right;
    fields.fail("\"align\" must be \"left\", \"center\" or \"right\", not \"" + align + "\"");
}

int readWeight(const Fields& fields) {
    if (!fields.has("weight")) return 400;
    const Fields weight = fields.child("weight");
    if (weight.isText()) {
        const std::string name = weight.asText();
        for (const auto& [known, value] : weightNames)
            if (name == known) return value;
        fields.fail("\"weight\" must be a number from 100 to 900 or a name such as \"bold\", not \"" + name + "\"");
    }
    const float value = weight.asNumber();
    if (value < 100 || value > 900) fields.fail("\"weight\" must be from 100 to 900");
    return int(value);
}

/// How much larger than its own design pixels a node is on screen: the larger of its two axes.
float screenScale(const Affine& matrix) {
    return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
}

/// Moves a texture drawn pixel for pixel so that its corner falls on a whole pixel, where filtering would otherwise
/// blur every letter by a fraction of a pixel. Only for a node that is not turned and whose texture's pixels are
/// the screen's own.
Rect onWholePixels(Rect placed, const Affine& matrix, float pixelScale, float pixelsPerScreenDesign) {
    const bool upright = matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].x > 0 && matrix[1].y > 0;
    const float shown = matrix[0].x * pixelsPerScreenDesign;
    if (!upright || std::abs(matrix[1].y - matrix[0].x) > 1e-4f || std::abs(shown - pixelScale) > 1e-3f * shown)
        return placed;
    // Real pixels, from the top left of the game screen.
    const Vec2 corner = world().screenToPixel(apply(matrix, {placed.min.x, placed.max.y})) * textPixelRatio();
    const Vec2 nudge = (glm::round(corner) - corner) / pixelsPerScreenDesign;  // screen design pixels, y down
    const Vec2 move{nudge.x / matrix[0].x, -nudge.y / matrix[1].y};
    return {placed.min + move, placed.max + move};
}

}  // namespace

float Text::pixelScaleFor(float shown) {
    const float clamped = std::clamp(shown, smallestScale, largestScale);
    // A little slack, so a scale of exactly one step is not rounded up to the next.
    const float steps = std::ceil(std::log2(clamped) * scaleStepsPerOctave - 1e-3f);
    return std::exp2(steps / scaleStepsPerOctave);
}

void Text::configure(const Fields& fields) {
    if (!fields.isObject()) fields.fail("a text's fields are an object: {\"text\": \"...\", \"size\": 40}");
    fields.allowOnly({"text", "size", "color", "outline", "outlineWidth", "shadow", "align", "top", "wrap", "weight",
                      "lineSpacing", "grow"});
    TextStyle style;
    style.text = fields.text("text");
    style.size = fields.number("size", style.size);
    if (!(style.size > 0)) fields.fail("\"size\" must be above 0");
    style.color = fields.color("color", style.color);
    if (fields.has("outline")) style.outline = fields.color("outline", Color::white());
    if (fields.has("outlineWidth")) {
        style.outlineWidth = fields.number("outlineWidth", 0);
        if (*style.outlineWidth < 0) fields.fail("\"outlineWidth\" must not be below 0");
    }
    if (fields.has("shadow")) style.shadow = fields.color("shadow", Color::white());
    style.align = readAlign(fields);
    style.top = fields.flag("top", false);
    style.wrap = fields.flag("wrap", false);
    style.weight = readWeight(fields);
    style.lineSpacing = fields.number("lineSpacing", 1);
    if (!(style.lineSpacing > 0)) fields.fail("\"lineSpacing\" must be above 0");
    style_ = std::move(style);
    grow_ = fields.flag("grow", false);
}

void Text::setSize(float size) {
    if (!(size > 0)) throw Error("a text's size must be above 0, not " + std::to_string(size));
    style_.size = size;
}

void Text::setOutline(Color color, std::optional<float> width) {
    if (width && *width < 0) throw Error("an outline's width must not be below 0");
    style_.outline = color;
    style_.outlineWidth = width;
}

void Text::setWeight(int weight) {
    if (weight < 100 || weight > 900) throw Error("a weight must be from 100 to 900, not " + std::to_string(weight));
    style_.weight = weight;
}

void Text::setLineSpacing(float spacing) {
    if (!(spacing > 0)) throw Error("a line spacing must be above 0");
    style_.lineSpacing = spacing;
}

void Text::draw(DrawList& list) const {
    if (style_.text.empty()) return;
    try {
        drawText(list);
    } catch (const std::exception& error) {
        log::error("{}: cannot draw the text \"{}\": {}", node().path(), style_.text, error.what());
    }
}

void Text::drawText(DrawList& list) const {
    const float base = world().designScale() * textPixelRatio();
    const float shown = screenScale(node().screenMatrix());
    if (!(shown > 0) || !(base > 0)) return;  // scaled to nothing
    drawn_ = TextCache::shared().get({style_, node().size(), base * pixelScaleFor(shown), grow_});
    if (grow_ && !node().stretchY()) node().setSize({node().ownSize().x, drawn_->boxHeight});
    if (!drawn_->texture) return;
    const Affine matrix = node().screenMatrix();
    const Rect placed = onWholePixels(drawn_->placeIn(node().rect()), matrix, drawn_->pixelScale, base);
    list.textured(drawn_->texture.get(), {{0, 0}, {1, 1}}, matrix, placed, node().worldColor());
}

TextLayoutInfo Text::measure() const {
    return layoutText({style_, node().size(), world().designScale(), grow_});
}

Vec2 Text::preferredSize(float width) const {
    TextStyle unwrapped = style_;
    unwrapped.wrap = width > 0;
    return layoutText({unwrapped, {width, 0}, world().designScale(), false}).size;
}

}  // namespace engine
