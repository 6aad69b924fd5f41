/*
 * Collects a frame's geometry in shared vertex and index arrays and groups it into batches, each a
 * run of indices with one texture, blend, clip and sorting order. Pictures, texture regions and
 * rectangles end in `quad`, which, like `triangles`, gets its batch from `batchFor` before adding
 * indices. `sort` moves only the batches, so their index ranges stay valid.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/picture.h"
#include "engine/draw/texture.h"

#include <algorithm>

namespace engine {

Vec2 Picture::uvAt(Vec2 designFromTopLeft) const {
    const Vec2 page{float(texture->width()), float(texture->height())};
    // For a 100 x 50 picture held in 200 x 100 pixels at (20, 30) of a 400 x 400 page, the point
    // (50, 25) lands on pixel (120, 80), which is (0.3, 0.2).
    const Vec2 pixel = pixels.min + designFromTopLeft / size * pixels.size();
    return pixel / page;
}

void DrawList::picture(const Picture& picture, const Affine& transform, Rect rect, Color color, Blend blend) {
    picturePart(picture, transform, rect, {{0, 0}, {1, 1}}, color, blend);
}

void DrawList::picturePart(const Picture& picture, const Affine& transform, Rect rect, Rect part, Color color,
                           Blend blend) {
    // The part is measured from the picture's bottom left (y up); the page from its top left (y down).
    const Vec2 topLeft = picture.uvAt({part.min.x * picture.size.x, (1 - part.max.y) * picture.size.y});
    // For the bottom quarter of a picture 80 high, part y 0 to 0.25 becomes 60 to 80 from the top.
    const Vec2 bottomRight = picture.uvAt({part.max.x * picture.size.x, (1 - part.min.y) * picture.size.y});
    const Vec2 size = rect.size();
    const Rect drawn{rect.min + part.min * size, rect.min + part.max * size};
    quad(picture.texture, transform, drawn, {topLeft, bottomRight}, color, blend);
}

void DrawList::textured(const Texture* texture, Rect uv, const Affine& transform, Rect rect, Color color, Blend blend) {
    quad(texture, transform, rect, uv, color, blend);
}

void DrawList::rectangle(const Affine& transform, Rect rect, Color color, Blend blend) {
    quad(nullptr, transform, rect, {}, color, blend);
}

void DrawList::quad(const Texture* texture, const Affine& transform, Rect rect, Rect uv, Color color, Blend blend) {
    // An invisible quad adds no vertices, so `verticesFrom` will not show it either.
    if (color.a <= 0) return;
    Batch& batch = batchFor(texture, blend);
    const auto first = std::uint32_t(vertices_.size());
    // uv.min is the top left of the texture region, which lies at the rectangle's top left (max y).
    vertices_.push_back({apply(transform, {rect.min.x, rect.max.y}), uv.min, color});
    vertices_.push_back({apply(transform, {rect.max.x, rect.max.y}), {uv.max.x, uv.min.y}, color});
    vertices_.push_back({apply(transform, {rect.max.x, rect.min.y}), uv.max, color});
    vertices_.push_back({apply(transform, {rect.min.x, rect.min.y}), {uv.min.x, uv.max.y}, color});
    // The corners run from top left clockwise, and two triangles share the diagonal 0 to 2. With
    // `first` at 8 the indices are 8, 9, 10, 8, 10, 11.
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + corner);
    batch.indexCount += 6;
}

void DrawList::triangles(const Texture* texture, const std::vector<Vertex>& vertices,
                         const std::vector<std::uint32_t>& indices, Blend blend) {
    if (indices.empty()) return;
    Batch& batch = batchFor(texture, blend);
    const auto first = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // The caller's indices start at 0, so they are shifted past the vertices already in the list.
    for (std::uint32_t index : indices) indices_.push_back(first + index);
    batch.indexCount += std::uint32_t(indices.size());
}

DrawList::Batch& DrawList::batchFor(const Texture* texture, Blend blend) {
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // After `sort` the last batch may not own the end of `indices_`; extending it then would
        // take in another batch's indices.
        const bool contiguous = last.firstIndex + last.indexCount == indices_.size();
        if (contiguous && last.order == order_ && last.texture == texture && last.blend == blend && last.clip == clip)
            return last;
    }
    // The batch starts empty at the end of `indices_`. The caller must append its indices and
    // raise `indexCount` by the same number.
    return batches_.emplace_back(Batch{order_, sequence_++, texture, blend, clip, std::uint32_t(indices_.size()), 0});
}

void DrawList::pushClip(Rect screen) {
    // An inner clip can only narrow the one around it.
    const Rect clipped = clipStack_.empty() ? screen : screen.intersect(clips_[clipStack_.back()]);
    clips_.push_back(clipped);
    clipStack_.push_back(int(clips_.size()) - 1);
}

void DrawList::popClip() {
    // Only the stack shrinks: batches refer to `clips_` by index, so the rectangles stay until
    // `clear`. A pop without a push does nothing.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::sort() {
    std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

// The vectors keep their capacity for the next frame, and `order_` keeps its value.
void DrawList::clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    clipStack_.clear();
    sequence_ = 0;
}

}  // namespace engine
