/*
 * Decodes pictures with SDL_image into unpadded RGBA rows, from a file or from memory.
 * `DecodedTexture::pixels` decodes at first need and keeps the result until `releasePixels`; one
 * mutex guards the pixels and the flag.
 */
#include "engine/draw/texture.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

// The counter is atomic, so threads get different numbers; it starts at 1, so 0 is not the first
// version given.
std::uint64_t Texture::newVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

namespace {

/// The pixels of a decoded picture as RGBA rows; a picture that could not be read is transparent at its stated size.
Pixels toPixels(SDL_Surface* loaded, int width, int height, const std::string& what) {
    // Pages are written as RGBA, which decodes in the wanted layout already: only other layouts are converted.
    const bool wanted = loaded && loaded->format->format == SDL_PIXELFORMAT_ABGR8888;
    SDL_Surface* rgba = wanted   ? loaded
                        : loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0)
                                 : nullptr;
    Pixels pixels;
    if (!rgba) {
        log::error("cannot read the picture {}: {}", what, IMG_GetError());
        // A failed conversion ends here too. A 2 x 3 picture gets 24 zero bytes.
        pixels = {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0)};
    } else {
        pixels.width = rgba->w;
        pixels.height = rgba->h;
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels);
        const std::size_t rowBytes = std::size_t(rgba->w) * 4;
        // SDL may pad its rows: 3 pixels take 12 bytes, and with a pitch of 16 the loop below
        // skips 4 after each row.
        if (std::size_t(rgba->pitch) == rowBytes) {
            pixels.rgba.assign(from, from + rowBytes * std::size_t(rgba->h));  // rows without padding: one copy
        } else {
            pixels.rgba.resize(rowBytes * std::size_t(rgba->h));
            for (int row = 0; row < rgba->h; ++row)
                std::memcpy(pixels.rgba.data() + std::size_t(row) * rowBytes, from + std::size_t(row) * rgba->pitch,
                            rowBytes);
        }
        // Without a conversion both pointers name the same surface, which must be freed once.
        if (rgba != loaded) SDL_FreeSurface(rgba);
    }
    if (loaded) SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace

const Pixels& DecodedTexture::pixels() const {
    // The lock is held while decoding, so a second caller waits instead of decoding again. If
    // `decode` throws, the flag stays false and the next call tries again.
    const std::scoped_lock lock(decoding_);
    if (!decoded_) pixels_ = decode();
    decoded_ = true;
    return pixels_;
}

bool DecodedTexture::undecoded() const {
    const std::scoped_lock lock(decoding_);
    return !decoded_;
}

// Empties what references from `pixels` point at, so their users must be done; the next `pixels`
// call decodes afresh.
void DecodedTexture::releasePixels() const {
    const std::scoped_lock lock(decoding_);
    pixels_ = {};
    decoded_ = false;
}

Pixels FileTexture::decode() const {
    return toPixels(IMG_Load(file_.c_str()), width_, height_, "page " + file_.string());
}

Pixels MemoryTexture::decode() const {
    SDL_RWops* bytes = SDL_RWFromConstMem(png_.data(), int(png_.size()));
    // The 1 makes SDL_image close the stream, even on failure.
    return toPixels(bytes ? IMG_Load_RW(bytes, 1) : nullptr, width_, height_, "from memory");
}

void PixelTexture::replace(Pixels pixels) {
    pixels_ = std::move(pixels);
    // The size is read from the member, since the argument has been moved from.
    width_ = pixels_.width;
    height_ = pixels_.height;
    version_ = newVersion();
}

}  // namespace engine
