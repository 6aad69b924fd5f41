#pragma once
/// What one frame shows: triangles in screen design pixels (origin in the middle, y up), each with a texture, a
/// blend and a clip rectangle, in the order they are drawn. Components add to it in `draw`; the renderer draws it.
#include "engine/core/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct Picture;

enum class Blend : std::uint8_t { normal, add };

struct Vertex {
    Vec2 position;  // screen design pixels
    Vec2 uv;
    Color color;
};

class DrawList {
public:
    struct Batch {
        int order = 0;
        std::uint64_t sequence = 0;
        const Texture* texture = nullptr;  // none draws plain colour
        Blend blend = Blend::normal;
        int clip = -1;  // index into clips(), or none
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The sorting order of what is added next; the world sets it for each node.
    void setOrder(int order) { order_ = order; }
    int order() const { return order_; }

    /// A picture stretched over `rect` (in the space of `transform`, design pixels, y up).
    void picture(const Picture& picture, const Affine& transform, Rect rect, Color color, Blend blend = Blend::normal);
    /// A part of a picture: `part` in 0..1 of the picture from its bottom left, drawn over the same part of `rect`.
    void picturePart(const Picture& picture, const Affine& transform, Rect rect, Rect part, Color color,
                     Blend blend = Blend::normal);
    /// A texture's region (uv 0..1, from the top left) over `rect`.
    void textured(const Texture* texture, Rect uv, const Affine& transform, Rect rect, Color color,
                  Blend blend = Blend::normal);
    /// A plain rectangle.
    void rectangle(const Affine& transform, Rect rect, Color color, Blend blend = Blend::normal);
    /// Any triangles; indices refer to `vertices`.
    void triangles(const Texture* texture, const std::vector<Vertex>& vertices,
                   const std::vector<std::uint32_t>& indices, Blend blend = Blend::normal);

    /// Everything added until the matching `popClip` is clipped to the rectangle (screen design pixels).
    void pushClip(Rect screen);
    void popClip();

    /// Puts the batches in drawing order: by sorting order, then by the order they were added.
    void sort();
    void clear();

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// The vertices added from `first` on, to change in place (a colour effect over what one node drew).
    std::span<Vertex> verticesFrom(std::size_t first) {
        return first < vertices_.size() ? std::span<Vertex>(vertices_).subspan(first) : std::span<Vertex>();
    }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Rect>& clips() const { return clips_; }
    /// The number of quads' worth of triangles, for benchmarks.
    std::size_t triangleCount() const { return indices_.size() / 3; }

private:
    void quad(const Texture* texture, const Affine& transform, Rect rect, Rect uv, Color color, Blend blend);
    Batch& batchFor(const Texture* texture, Blend blend);

    int order_ = 0;
    std::uint64_t sequence_ = 0;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Rect> clips_;
    std::vector<int> clipStack_;
};

}  // namespace engine
