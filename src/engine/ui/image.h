#pragma once
/// Shows a picture over its node's rectangle, or a plain rectangle of `color` when it has no picture. Sliced
/// pictures keep their borders' size; `fit` keeps the picture's proportions inside or covering the rectangle; `fill`
/// shows a part of it, from the left, from the bottom, or as a pie clockwise from the top.
///
///     "Image": "kit/icons/home"
///     "Image": { "picture": "kit/kit/bar", "fill": 0.5, "color": "#ffd040" }
#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/image_mesh.h"

#include <string_view>

namespace engine {

struct Picture;

class Image final : public Component {
public:
    void configure(const Fields& fields) override;
    void draw(DrawList& list) const override;
    /// The picture's own size.
    std::optional<Vec2> naturalSize() const override;

    const Picture* picture() const { return picture_; }
    /// A picture by name; an empty name leaves none. A missing picture throws, naming it.
    void setPicture(std::string_view name);
    void setPicture(const Picture* picture) { picture_ = picture; }
    Color color() const { return color_; }
    /// Multiplied into the picture; without a picture the image is a rectangle of this colour.
    void setColor(Color color);
    float fill() const { return fill_; }
    /// From 0 (nothing shows) to 1 (all of it).
    void setFill(float amount);
    FillMode fillMode() const { return fillMode_; }
    void setFillMode(FillMode mode) { fillMode_ = mode; }
    ImageFit fit() const { return fit_; }
    void setFit(ImageFit fit) { fit_ = fit; }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

private:
    void configurePicture(const Fields& fields, const std::string& name);

    const Picture* picture_ = nullptr;
    Color color_;
    bool coloured_ = false;  // with no picture, only a given colour draws
    float fill_ = 1;
    FillMode fillMode_ = FillMode::horizontal;
    ImageFit fit_ = ImageFit::stretch;
    Blend blend_ = Blend::normal;
};

}  // namespace engine
