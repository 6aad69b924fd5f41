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

const Pixels& FileTexture::pixels() const {
    std::call_once(once_, [this] {
        SDL_Surface* loaded = IMG_Load(file_.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (!rgba) {
            log::error("cannot read the picture page {}: {}", file_.string(), IMG_GetError());
            pixels_ = {width_, height_, std::vector<std::uint8_t>(std::size_t(width_) * height_ * 4, 0)};
        } else {
            pixels_.width = rgba->w;
            pixels_.height = rgba->h;
            pixels_.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
            for (int row = 0; row < rgba->h; ++row)
                std::memcpy(pixels_.rgba.data() + std::size_t(row) * rgba->w * 4,
                            static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
                            std::size_t(rgba->w) * 4);
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (loaded) SDL_FreeSurface(loaded);
        decoded_ = true;
    });
    return pixels_;
}

void PixelTexture::replace(Pixels pixels) {
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    version_ = newVersion();
}

}  // namespace engine
