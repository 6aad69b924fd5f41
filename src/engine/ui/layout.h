#pragma once
/// Places the active children of its node in a row, a column or a grid, in their order, each centred in its cell.
/// Columns are as wide as their widest child and rows as tall as their tallest. The block of cells is centred in
/// the node's rectangle less the padding; with `fit` the node takes the block's size and the padding instead.
/// It arranges again every step, so children that appear, vanish or change size are followed.
///
///     "Layout": { "columns": 3, "spacing": [12, 16], "padding": 20, "fit": true }
#include "engine/scene/component.h"

namespace engine {

class Layout final : public Component {
public:
    /// `columns`: 0 is one row, 1 one column, n a grid n wide. `spacing` is a number or [x, y]; `padding` a number,
    /// [x, y] or [left, top, right, bottom].
    void configure(const Fields& fields) override;
    void awake() override { arrange(); }
    void lateUpdate() override { arrange(); }

    /// Places the children now, for code that has just added some.
    void arrange();

    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns < 0 ? 0 : columns; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; }
    bool fits() const { return fit_; }
    void setFit(bool fit) { fit_ = fit; }

private:
    int columns_ = 0;
    Vec2 spacing_{0, 0};
    // Left, top, right and bottom.
    float padLeft_ = 0, padTop_ = 0, padRight_ = 0, padBottom_ = 0;
    bool fit_ = false;
};

}  // namespace engine
