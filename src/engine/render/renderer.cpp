/*
 * Fits the game screen into the output, paints a draw list there and can read the result back as
 * pixels. Frames on the output and pictures in a texture share one path: the low batches go
 * through the blur chain first, then the real target is cleared, the blurred part copied in and
 * the rest painted over it. SDL's current render target is shared state, so drawing and reading
 * depend on which target was set last. A capture relies on the box that the last drawn frame
 * stored, and each finished frame ages the texture cache once.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/render/blur_chain.h"
#include "engine/render/list_painter.h"
#include "engine/render/texture_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// The screen outside the game and below everything drawn.
constexpr unsigned char opaqueBlack[4] = {0, 0, 0, 255};
/// A target read back as pixels starts transparent.
constexpr unsigned char transparent[4] = {0, 0, 0, 0};

// Two opposite corners, where `pixelRect` gives a corner and a size.
Rect boundsOf(const Letterbox& box) {
    return {box.origin, box.origin + box.size};
}

SDL_Rect pixelRect(const Letterbox& box) {
    return {int(box.origin.x), int(box.origin.y), int(box.size.x), int(box.size.y)};
}

/// The batches drawn before the rest, into the blur: a sorted list's first ones below the order.
std::size_t blurredCount(const DrawList& list, const FrameView& view) {
    if (view.blur <= 0) return 0;
    const auto& batches = list.batches();
    // The list is sorted, so all before the first batch at or above the limit lies below it.
    // Orders 0, 1, 5, 5 with a limit of 5 give 2; when no batch reaches the limit, the whole list
    // is blurred.
    const auto end = std::find_if(batches.begin(), batches.end(),
                                  [&view](const DrawList::Batch& b) { return b.order >= view.blurBelowOrder; });
    return std::size_t(end - batches.begin());
}

void clearTarget(SDL_Renderer* renderer, const unsigned char colour[4]) {
    // Leaves no clip set for what follows the clear, such as the copy of the blurred part in
    // `drawInto`.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, colour[0], colour[1], colour[2], colour[3]);
    SDL_RenderClear(renderer);
}

// Reads from whichever target is current, so callers set it first. A failed read is logged and
// still returns a buffer of the full size.
Pixels readPixels(SDL_Renderer* renderer, const SDL_Rect& area) {
    Pixels read{area.w, area.h, std::vector<std::uint8_t>(std::size_t(std::max(area.w, 0)) * std::max(area.h, 0) * 4)};
    if (area.w <= 0 || area.h <= 0) return read;
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, read.rgba.data(), area.w * 4) != 0)
        log::error("cannot read the drawn pixels: {}", SDL_GetError());
    return read;
}

/// Drawing over a transparent target leaves colours multiplied by their cover; pixels are handed on straight.
void unpremultiply(Pixels& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
        const unsigned alpha = pixels.rgba[i + 3];
        // Zero would divide by zero, and full alpha leaves the colours as they are. In between,
        // the division rounds to nearest: a channel of 64 under alpha 128 becomes (64 * 255 + 64)
        // / 128 = 128.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            pixels.rgba[i + c] = std::uint8_t(std::min(255u, (pixels.rgba[i + c] * 255u + alpha / 2) / alpha));
    }
}

}  // namespace

// Takes ownership of both pointers. The painter keeps a reference to the cache, so `textures_` has
// to stay declared before `painter_`.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      textures_(std::make_unique<TextureCache>(renderer)),
      painter_(std::make_unique<ListPainter>(renderer, *textures_)),
      blur_(std::make_unique<BlurChain>(renderer)) {}

Renderer::~Renderer() {
    // The textures belong to the SDL renderer and go before it.
    blur_.reset();
    // The painter refers to the cache and so goes first.
    painter_.reset();
    textures_.reset();
    if (pixelsTarget_) SDL_DestroyTexture(pixelsTarget_);
    SDL_DestroyRenderer(renderer_);
    // A renderer in memory draws into this surface, so it is freed only after that renderer.
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::overWindow(SDL_Window* window, bool vsync, std::string& error) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Target textures are required because `renderToTarget` draws into one. The software fallback
    // below asks for them too, but not for vertical sync.
    SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    if (!made) {
        log::info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        made = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!made) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(made, nullptr));
}

std::unique_ptr<Renderer> Renderer::inMemory(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* made = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!made) {
        // Only memory running out stops this; a tool cannot draw then.
        log::error("cannot draw into memory: {}", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    // SDL's software renderer does not own its surface, so the new object keeps it and frees it.
    return std::unique_ptr<Renderer>(new Renderer(made, surface));
}

void Renderer::draw(const DrawList& list, const FrameView& view) {
    // SDL reports the size of the current target as the output size, so the target goes back to
    // the output before `letterbox` measures it.
    SDL_SetRenderTarget(renderer_, nullptr);
    lastBox_ = letterbox(view.screenPixels);
    drawInto(nullptr, list, view, lastBox_, opaqueBlack);
    endFrame();
}

// Neither ends the frame nor changes `lastBox_`, so an overlay does not age the cache a second
// time or move the area that `capture` reads.
void Renderer::drawOver(const DrawList& list, const FrameView& view) {
    SDL_SetRenderTarget(renderer_, nullptr);
    const Letterbox box = letterbox(view.screenPixels);
    painter_->paint(list, 0, list.batches().size(), DesignMapping::of(view, box), boundsOf(box));
}

void Renderer::drawInto(SDL_Texture* target, const DrawList& list, const FrameView& view, const Letterbox& box,
                        const unsigned char clear[4]) {
    textures_->prepare(list);
    const float depth = BlurChain::depthFor(view.blur, box.scale * view.designScale);
    // With no depth the count stays 0 and the whole list is painted sharp.
    const std::size_t blurred = depth > 0 ? blurredCount(list, view) : 0;
    SDL_Texture* blurredPart = nullptr;
    // If the blur target cannot be had, `blurredPart` stays null and `first` stays 0, so these
    // batches are painted sharp below instead of being lost.
    if (blurred > 0 && blur_->begin(int(box.size.x), int(box.size.y), clear)) {
        // The blur target holds the game screen alone, at the output's resolution.
        const Letterbox inside{{0, 0}, box.size, box.scale};
        painter_->paint(list, 0, blurred, DesignMapping::of(view, inside), boundsOf(inside));
        blurredPart = blur_->finish(depth);
    }
    // The blur pass drew into a target of its own, so the caller's target is set only now, and
    // cleared after that.
    SDL_SetRenderTarget(renderer_, target);
    clearTarget(renderer_, clear);
    std::size_t first = 0;
    if (blurredPart) {
        const SDL_Rect area = pixelRect(box);
        // The blurred part already started from the same clear colour, so it replaces the pixels,
        // alpha included. Blending would apply its alpha twice, and `unpremultiply` could not undo
        // that for a transparent picture.
        SDL_SetTextureBlendMode(blurredPart, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, blurredPart, nullptr, &area);
        first = blurred;
    }
    painter_->paint(list, first, list.batches().size(), DesignMapping::of(view, box), boundsOf(box));
}

void Renderer::endFrame() {
    textures_->endFrame();
}

void Renderer::present() {
    SDL_RenderPresent(renderer_);
}

Pixels Renderer::capture() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Reads the game screen alone, without the bars around it.
    Pixels pixels = readPixels(renderer_, pixelRect(lastBox_));
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

Pixels Renderer::renderToPixels(const DrawList& list, const FrameView& view) {
    return renderToTarget(list, view, transparent);
}

Pixels Renderer::renderOnto(const DrawList& list, const FrameView& view, Color background) {
    const auto channel = [](float value) {
        // Clamping first keeps the result within a byte: 0.5 gives 128, and 1.7 gives 255.
        return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    const unsigned char clear[4] = {channel(background.r), channel(background.g), channel(background.b), 255};
    return renderToTarget(list, view, clear);
}

Pixels Renderer::renderToTarget(const DrawList& list, const FrameView& view, const unsigned char clear[4]) {
    const int width = std::max(1, int(view.screenPixels.x)), height = std::max(1, int(view.screenPixels.y));
    int haveWidth = 0, haveHeight = 0;
    if (pixelsTarget_) SDL_QueryTexture(pixelsTarget_, nullptr, nullptr, &haveWidth, &haveHeight);
    // Both sizes are 0 while there is no target, so the first call makes one.
    if (haveWidth != width || haveHeight != height) {
        if (pixelsTarget_) SDL_DestroyTexture(pixelsTarget_);
        pixelsTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!pixelsTarget_) {
            log::error("cannot make a target of {} x {} pixels: {}", width, height, SDL_GetError());
            // `pixelsTarget_` is null here, so the next call tries again.
            return {};
        }
    }
    drawInto(pixelsTarget_, list, view, Letterbox::exact({float(width), float(height)}), clear);
    // Has to come before the target is reset, or it would read the output instead of this picture.
    Pixels pixels = readPixels(renderer_, {0, 0, width, height});
    SDL_SetRenderTarget(renderer_, nullptr);
    unpremultiply(pixels);
    endFrame();
    return pixels;
}

void Renderer::forget(const Texture* texture) {
    textures_->forget(texture);
}

void Renderer::dropUndrawnTextures() {
    textures_->dropUndrawn();
    blur_->release();
}

Vec2 Renderer::outputPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {float(width), float(height)};
}

std::string Renderer::name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // `info` starts zeroed, so a failed query leaves a null name, which must not reach
    // `std::string`.
    return info.name ? info.name : "";
}

std::size_t Renderer::cachedTextures() const {
    return textures_->size();
}

std::size_t Renderer::uploads() const {
    return textures_->uploads();
}

}  // namespace engine
