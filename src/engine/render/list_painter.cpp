#include "engine/render/list_painter.h"

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/render/frame_view.h"
#include "engine/render/texture_cache.h"

#include <SDL2/SDL.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

SDL_BlendMode blendMode(Blend blend) {
    return blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Uint8 channel(float value) {
    return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect wholePixels(Rect rect) {
    const int left = int(std::lround(rect.min.x)), top = int(std::lround(rect.min.y));
    const int right = int(std::lround(rect.max.x)), bottom = int(std::lround(rect.max.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

DesignMapping DesignMapping::of(const FrameView& view, const Letterbox& box) {
    return {box.toOutput(view.screenPixels * 0.5f), view.designScale * box.scale};
}

struct ListPainter::Scratch {
    std::vector<float> positions;  // x, y in target pixels, for every vertex of the list
    std::vector<SDL_Color> colors;
    std::vector<std::uint32_t> indices;  // one batch's, counted from its first vertex
    SDL_Rect clip{-1, -1, -1, -1};
};

ListPainter::ListPainter(SDL_Renderer* renderer, TextureCache& textures)
    : renderer_(renderer), textures_(textures), scratch_(std::make_unique<Scratch>()) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

ListPainter::~ListPainter() = default;

void ListPainter::paint(const DrawList& list, std::size_t first, std::size_t last, const DesignMapping& mapping,
                        Rect bounds) {
    last = std::min(last, list.batches().size());
    if (first >= last || list.vertices().empty()) return;
    prepareVertices(list, mapping);
    // Changing the render target brings back SDL's own clip, so nothing is taken as already set.
    scratch_->clip = {-1, -1, -1, -1};
    for (std::size_t i = first; i < last; ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        if (batch.indexCount == 0 || !clipTo(list, batch.clip, mapping, bounds)) continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture = textures_.find(*batch.texture);
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blendMode(batch.blend));
        }
        // SDL's software renderer fills a pair of triangles that make a rectangle without the draw blend; one
        // triangle at a time keeps it.
        const bool singly = software_ && !texture && batch.blend == Blend::add;
        const std::uint32_t step = singly ? 3 : batch.indexCount;
        // The batch is handed over with its own vertices alone: the renderer looks at every vertex it is given,
        // and a busy frame has hundreds of batches over thousands of vertices.
        const std::uint32_t* indices = list.indices().data() + batch.firstIndex;
        const auto [lowest, highest] = std::minmax_element(indices, indices + batch.indexCount);
        const std::uint32_t base = *lowest;
        auto& rebased = scratch_->indices;
        rebased.resize(batch.indexCount);
        for (std::uint32_t k = 0; k < batch.indexCount; ++k) rebased[k] = indices[k] - base;
        const int vertexCount = int(*highest - base + 1);
        for (std::uint32_t at = 0; at < batch.indexCount; at += step) {
            const int drawn = SDL_RenderGeometryRaw(
                renderer_, texture, scratch_->positions.data() + 2 * base, 2 * sizeof(float),
                scratch_->colors.data() + base, sizeof(SDL_Color), &list.vertices()[base].uv.x, sizeof(Vertex),
                vertexCount, rebased.data() + at, int(std::min(step, batch.indexCount - at)), sizeof(std::uint32_t));
            if (drawn != 0) log::error("cannot draw {} triangles: {}", batch.indexCount / 3, SDL_GetError());
        }
    }
}

void ListPainter::prepareVertices(const DrawList& list, const DesignMapping& mapping) {
    auto& positions = scratch_->positions;
    auto& colors = scratch_->colors;
    positions.resize(list.vertices().size() * 2);
    colors.resize(list.vertices().size());
    for (std::size_t i = 0; i < list.vertices().size(); ++i) {
        const Vertex& vertex = list.vertices()[i];
        Vec2 at = mapping.toTarget(vertex.position);
        // SDL's software renderer blits rectangles with their edges cut to whole pixels, which leaves a seam between
        // the patches of a sliced picture that meet between two pixels; on whole pixels they meet exactly.
        if (software_) at = glm::round(at);
        positions[2 * i] = at.x;
        positions[2 * i + 1] = at.y;
        colors[i] = {channel(vertex.color.r), channel(vertex.color.g), channel(vertex.color.b),
                     channel(vertex.color.a)};
    }
}

bool ListPainter::clipTo(const DrawList& list, int clip, const DesignMapping& mapping, Rect bounds) {
    Rect area = bounds;
    if (clip >= 0 && std::size_t(clip) < list.clips().size()) {
        const Rect design = list.clips()[std::size_t(clip)];
        // y flips: the design rectangle's top (max y) is the target's smaller y.
        const Vec2 topLeft = mapping.toTarget({design.min.x, design.max.y});
        const Vec2 bottomRight = mapping.toTarget({design.max.x, design.min.y});
        area = Rect{topLeft, bottomRight}.intersect(bounds);
    }
    const SDL_Rect pixels = wholePixels(area);
    if (pixels.w <= 0 || pixels.h <= 0) return false;
    SDL_Rect& current = scratch_->clip;
    if (pixels.x != current.x || pixels.y != current.y || pixels.w != current.w || pixels.h != current.h) {
        SDL_RenderSetClipRect(renderer_, &pixels);
        current = pixels;
    }
    return true;
}

}  // namespace engine
