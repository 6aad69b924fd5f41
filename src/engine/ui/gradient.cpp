/*
 * Recolours the vertices a node has just drawn, by their height. Drawing passes the index of the
 * node's first vertex, and the static apply does the work on any span.
 */
#include "engine/ui/gradient.h"

#include "engine/scene/fields.h"

#include <algorithm>

namespace engine {

void Gradient::configure(const Fields& fields) {
    fields.allowOnly({"topColor", "bottomColor"});
    // The current colour is the fallback, so a field left out changes nothing.
    topColor = fields.color("topColor", topColor);
    bottomColor = fields.color("bottomColor", bottomColor);
}

void Gradient::afterNodeDrawn(DrawList& list, std::size_t firstVertex) const {
    apply(list.verticesFrom(firstVertex), topColor, bottomColor);
}

void Gradient::apply(std::span<Vertex> vertices, Color top, Color bottom) {
    if (vertices.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    const float low = lowest->position.y;
    const float height = highest->position.y - low;
    // With heights from 10 to 30, a vertex at 15 gets t = 0.25, a quarter of the way from bottom
    // to top. The vertex's own red, green and blue are replaced; only its alpha is multiplied in.
    for (Vertex& vertex : vertices) {
        // Without height there is nothing to spread the colours over.
        const float t = height > 0 ? (vertex.position.y - low) / height : 0.0f;
        const Color colour = lerp(bottom, top, t);
        vertex.color = colour.withAlpha(colour.a * vertex.color.a);
    }
}

}  // namespace engine
