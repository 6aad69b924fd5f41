#pragma once
/// Draws batches of a draw list onto the renderer's current target: it maps screen design pixels to the target's
/// pixels, sets each batch's clip, blend and texture, and hands the triangles to SDL in one call a batch.
#include "engine/core/geometry.h"
#include "engine/render/letterbox.h"

#include <cstddef>
#include <memory>

struct SDL_Renderer;

namespace engine {

class DrawList;
class TextureCache;
struct FrameView;

/// Screen design pixels (origin in the middle, y up) to target pixels (origin top left, y down).
struct DesignMapping {
    Vec2 centre{0, 0};
    /// Target pixels per design pixel.
    float scale = 1;

    static DesignMapping of(const FrameView& view, const Letterbox& box);
    Vec2 toTarget(Vec2 design) const { return {centre.x + design.x * scale, centre.y - design.y * scale}; }
};

class ListPainter {
public:
    ListPainter(SDL_Renderer* renderer, TextureCache& textures);
    ~ListPainter();

    /// Draws batches [first, last) of a sorted list. Nothing is drawn outside `bounds` (target pixels, y down):
    /// the game screen within its letterbox.
    void paint(const DrawList& list, std::size_t first, std::size_t last, const DesignMapping& mapping, Rect bounds);

private:
    struct Scratch;

    void prepareVertices(const DrawList& list, const DesignMapping& mapping);
    /// Sets the clip of a batch; false when nothing of it can show.
    bool clipTo(const DrawList& list, int clip, const DesignMapping& mapping, Rect bounds);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::unique_ptr<Scratch> scratch_;
    bool software_ = false;
};

}  // namespace engine
