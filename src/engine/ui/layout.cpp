/*
 * Measures the active children into column widths and row heights, adds the spacing to get one
 * block, and centres that block in the padded rectangle. configure() only stores the settings;
 * arrange() works everything out afresh from the children's current sizes and keeps no result
 * between calls.
 */
#include "engine/ui/layout.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace engine {

void Layout::configure(const Fields& fields) {
    fields.allowOnly({"columns", "spacing", "padding", "fit"});
    columns_ = fields.integer("columns", 0);
    if (columns_ < 0) fields.fail("\"columns\" must be 0 (one row) or more");
    spacing_ = fields.vec2("spacing", {0, 0});
    fit_ = fields.flag("fit", false);
    if (!fields.has("padding")) return;
    const char* shape = "\"padding\" must be a number, [x, y] or [left, top, right, bottom]";
    const Fields padding = fields.child("padding");
    if (padding.isObject() || padding.isText()) fields.fail(shape);
    std::vector<float> sides;
    try {
        sides = {padding.asNumber()};
    } catch (const DataError&) {
        sides = fields.numbers("padding");
    }
    if (sides.size() == 1) sides = {sides[0], sides[0], sides[0], sides[0]};
    // [x, y] repeats for the opposite sides: [10, 20] becomes left 10, top 20, right 10, bottom
    // 20.
    if (sides.size() == 2) sides = {sides[0], sides[1], sides[0], sides[1]};
    if (sides.size() != 4) fields.fail(shape);
    padLeft_ = sides[0], padTop_ = sides[1], padRight_ = sides[2], padBottom_ = sides[3];
}

void Layout::arrange() {
    Node& parent = node();
    std::vector<Node*> placed;
    for (const auto& child : parent.children())
        if (child->activeSelf() && !child->destroying()) placed.push_back(child.get());

    const std::size_t count = placed.size();
    // At least 1, so the division below also works with no children.
    const std::size_t across = columns_ == 0 ? std::max<std::size_t>(count, 1) : std::size_t(columns_);
    // Rounds up so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const std::size_t down = (count + across - 1) / across;
    std::vector<float> widths(across, 0), heights(down, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 size = placed[i]->size();
        widths[i % across] = std::max(widths[i % across], size.x);
        heights[i / across] = std::max(heights[i / across], size.y);
    }
    // The counts are unsigned, so without the test zero rows would wrap round to a huge number of
    // gaps.
    const auto gaps = [](std::size_t cells) { return cells > 1 ? float(cells - 1) : 0.0f; };
    const Vec2 block{std::accumulate(widths.begin(), widths.end(), 0.0f) + spacing_.x * gaps(across),
                     std::accumulate(heights.begin(), heights.end(), 0.0f) + spacing_.y * gaps(down)};
    const Vec2 padding{padLeft_ + padRight_, padTop_ + padBottom_};
    if (fit_) {
        // A stretched axis takes its size from the parent, so only the others fit.
        const Vec2 own = parent.ownSize();
        parent.setSize(
            {parent.stretchX() ? own.x : block.x + padding.x, parent.stretchY() ? own.y : block.y + padding.y});
    }

    // Read only after the fit above, which may have changed the node's size.
    const Rect rect = parent.rect();
    const Rect inner{{rect.min.x + padLeft_, rect.min.y + padBottom_}, {rect.max.x - padRight_, rect.max.y - padTop_}};
    // y points up, so rows start at the top edge and go down. A block larger than the inner
    // rectangle sticks out equally on opposite sides.
    const Vec2 topLeft{inner.centre().x - block.x / 2, inner.centre().y + block.y / 2};
    float top = topLeft.y;
    for (std::size_t row = 0, i = 0; row < down; ++row) {
        float left = topLeft.x;
        for (std::size_t column = 0; column < across && i < count; ++column, ++i) {
            Node& child = *placed[i];
            const Vec2 cellCentre{left + widths[column] / 2, top - heights[row] / 2};
            // Where the child's pivot must lie for its box to be centred in the cell: with pivot x
            // 0 and width 40, 20 left of the cell's centre.
            const Vec2 origin = cellCentre + (child.pivot() - Vec2(0.5f, 0.5f)) * child.size();
            // Positions count from the child's anchor point in the parent's rectangle, so that
            // point is subtracted.
            const Vec2 anchored = rect.min + child.anchor() * rect.size();
            child.setPosition((origin - anchored) / child.unit());
            left += widths[column] + spacing_.x;
        }
        top -= heights[row] + spacing_.y;
    }
}

}  // namespace engine
