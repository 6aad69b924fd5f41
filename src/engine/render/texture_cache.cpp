#include "engine/render/texture_cache.h"

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <future>
#include <utility>
#include <vector>

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries_)
        if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
}

SDL_Texture* TextureCache::find(const Texture& texture) {
    auto [found, added] = entries_.try_emplace(&texture);
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (added || entry.version != texture.version()) upload(texture, entry);
    return entry.uploaded;
}

void TextureCache::prepare(const DrawList& list) {
    // Only the launch's first frame: a player waits for it, and nothing else is held yet. Later pictures are
    // decoded one at a time where they are uploaded, since a decoded page weighs megabytes until then.
    if (std::exchange(prepared_, true)) return;
    std::vector<const Texture*> waiting;
    for (const DrawList::Batch& batch : list.batches()) {
        const Texture* texture = batch.texture;
        if (texture && texture->undecoded() && std::find(waiting.begin(), waiting.end(), texture) == waiting.end())
            waiting.push_back(texture);
    }
    if (waiting.size() < 2) return;
    std::vector<std::future<void>> decoding;
    decoding.reserve(waiting.size());
    for (const Texture* texture : waiting)
        decoding.push_back(std::async(std::launch::async, [texture] { texture->pixels(); }));
    for (auto& decoded : decoding) decoded.get();
}

void TextureCache::upload(const Texture& texture, Entry& entry) {
    // A texture that fails keeps its version, so that it is reported once and not every frame.
    entry.version = texture.version();
    const Pixels& pixels = texture.pixels();
    const std::size_t expected = std::size_t(std::max(pixels.width, 0)) * std::size_t(std::max(pixels.height, 0)) * 4;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != expected) {
        log::error("a texture of {} x {} pixels holds {} bytes and cannot be drawn", pixels.width, pixels.height,
                   pixels.rgba.size());
        if (entry.uploaded) SDL_DestroyTexture(std::exchange(entry.uploaded, nullptr));
        return;
    }
    if (entry.uploaded && (entry.width != pixels.width || entry.height != pixels.height))
        SDL_DestroyTexture(std::exchange(entry.uploaded, nullptr));
    if (!entry.uploaded) {
        entry.uploaded =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        if (!entry.uploaded) {
            log::error("cannot make a texture of {} x {} pixels: {}", pixels.width, pixels.height, SDL_GetError());
            return;
        }
        SDL_SetTextureScaleMode(entry.uploaded, SDL_ScaleModeLinear);
        entry.width = pixels.width;
        entry.height = pixels.height;
    }
    if (SDL_UpdateTexture(entry.uploaded, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
        log::error("cannot upload a texture of {} x {} pixels: {}", pixels.width, pixels.height, SDL_GetError());
        return;
    }
    // The renderer keeps the uploaded copy; a page's decoded pixels would only double it.
    texture.releasePixels();
    ++uploads_;
}

void TextureCache::endFrame() {
    dropUnusedFor(keepUnusedFrames);
    ++frame_;
}

void TextureCache::dropUndrawn() {
    // endFrame has counted the last frame already.
    dropUnusedFor(2);
}

void TextureCache::dropUnusedFor(std::uint64_t frames) {
    std::erase_if(entries_, [this, frames](const auto& item) {
        const Entry& entry = item.second;
        if (frame_ - entry.lastUsed < frames) return false;
        if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
        return true;
    });
}

void TextureCache::forget(const Texture* texture) {
    const auto found = entries_.find(texture);
    if (found == entries_.end()) return;
    if (found->second.uploaded) SDL_DestroyTexture(found->second.uploaded);
    entries_.erase(found);
}

}  // namespace engine
