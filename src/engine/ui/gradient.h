#pragma once
/// A colour running from the bottom of what its node draws to its top: it recolours the vertices of its node's
/// image or text after they are drawn, by their height between the lowest and the highest of them. What the node
/// draws with no height at all (a flat line of vertices) takes the bottom colour. The alpha of a fade that the node
/// already carries is kept.
///
///     "Gradient": { "topColor": "#ffffff", "bottomColor": "#000000" }
#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

class Gradient final : public Component {
public:
    void configure(const Fields& fields) override;
    void afterNodeDrawn(DrawList& list, std::size_t firstVertex) const override;

    /// Recolours `vertices` from `bottom` at the lowest to `top` at the highest.
    static void apply(std::span<Vertex> vertices, Color top, Color bottom);

    Color topColor = Color::white();
    Color bottomColor = {0, 0, 0, 1};
};

}  // namespace engine
