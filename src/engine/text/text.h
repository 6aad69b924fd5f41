#pragma once
/// The `Text` component: words drawn over the node's rectangle, shrunk to fit it or, with `grow`, setting its height.
///
/// Nothing is shaped until the text is drawn, and then only when something that changes its pixels has changed:
/// its style, its box, the language, or the scale it is shown at. That scale is rounded up to a quarter octave, so a
/// scale tween reshapes it a few times and the text stays sharp.
#include "engine/scene/component.h"
#include "engine/text/text_raster.h"
#include "engine/text/text_style.h"

#include <memory>
#include <string>

namespace engine {

class Text final : public Component {
public:
    /// The pixels per design pixel a text is drawn at when shown at `shown`: never fewer, and stepped.
    static float pixelScaleFor(float shown);

    void configure(const Fields& fields) override;
    void draw(DrawList& list) const override;

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style) { style_ = std::move(style); }

    const std::string& text() const { return style_.text; }
    void setText(std::string text) { style_.text = std::move(text); }
    float size() const { return style_.size; }
    void setSize(float size);
    Color color() const { return style_.color; }
    void setColor(Color color) { style_.color = color; }
    /// An outline of that colour; without a width, a tenth of the size.
    void setOutline(Color color, std::optional<float> width = std::nullopt);
    void clearOutline() { style_.outline.reset(); }
    void setShadow(std::optional<Color> color) { style_.shadow = color; }
    void setAlign(TextAlign align) { style_.align = align; }
    void setTop(bool top) { style_.top = top; }
    void setWrap(bool wrap) { style_.wrap = wrap; }
    void setWeight(int weight);
    void setLineSpacing(float spacing);
    bool grow() const { return grow_; }
    /// Sets the node's height to the text's own, wrapped at the node's width, when the text is next drawn.
    void setGrow(bool grow) { grow_ = grow; }

    /// The layout in the node's box at the screen's design scale. Shapes the text now: for the game's layout code.
    TextLayoutInfo measure() const;
    /// The text's own size at its asked size, wrapped at `width` when that is above 0. Shapes the text now.
    Vec2 preferredSize(float width = 0) const;
    /// What was drawn last, or null before the first drawing.
    const RenderedText* drawn() const { return drawn_.get(); }

private:
    void drawText(DrawList& list) const;

    TextStyle style_;
    bool grow_ = false;
    mutable std::shared_ptr<const RenderedText> drawn_;
};

}  // namespace engine
