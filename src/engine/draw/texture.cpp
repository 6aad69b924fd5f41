#include "engine/draw/texture.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

std::uint64_t Texture::newVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

namespace {

/// The pixels of a decoded picture as RGBA rows; a picture that could not be read is transparent at its stated size.
Pixels toPixels(SDL_Surface* loaded, int width, int height, const std::string& what) {
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    Pixels pixels;
    if (!rgba) {
        log::error("cannot read the picture {}: {}", what, IMG_GetError());
        pixels = {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0)};
    } else {
        pixels.width = rgba->w;
        pixels.height = rgba->h;
        pixels.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
        for (int row = 0; row < rgba->h; ++row)
            std::memcpy(pixels.rgba.data() + std::size_t(row) * rgba->w * 4,
                        static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
                        std::size_t(rgba->w) * 4);
        SDL_FreeSurface(rgba);
    }
    if (loaded) SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace

const Pixels& FileTexture::pixels() const {
    const std::scoped_lock lock(decoding_);
    if (!decoded_) pixels_ = toPixels(IMG_Load(file_.c_str()), width_, height_, "page " + file_.string());
    decoded_ = true;
    return pixels_;
}

void FileTexture::releasePixels() const {
    const std::scoped_lock lock(decoding_);
    pixels_ = {};
    decoded_ = false;
}

const Pixels& MemoryTexture::pixels() const {
    const std::scoped_lock lock(decoding_);
    if (!decoded_) {
        SDL_RWops* bytes = SDL_RWFromConstMem(png_.data(), int(png_.size()));
        pixels_ = toPixels(bytes ? IMG_Load_RW(bytes, 1) : nullptr, width_, height_, "from memory");
    }
    decoded_ = true;
    return pixels_;
}

void MemoryTexture::releasePixels() const {
    const std::scoped_lock lock(decoding_);
    pixels_ = {};
    decoded_ = false;
}

void PixelTexture::replace(Pixels pixels) {
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    version_ = newVersion();
}

}  // namespace engine
