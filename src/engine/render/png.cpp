/*
 * Checks that a pixel buffer matches its stated size, wraps it in an SDL surface without copying
 * it, and has SDL_image write the PNG.
 */
#include "engine/render/png.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

bool savePng(const Pixels& pixels, const std::filesystem::path& file) {
    // Four bytes a pixel, so a 2 x 3 picture must hold 24. A shorter buffer would let SDL read
    // past its end.
    const std::size_t expected = std::size_t(std::max(pixels.width, 0)) * std::size_t(std::max(pixels.height, 0)) * 4;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != expected) {
        log::error("cannot write {}: {} x {} pixels hold {} bytes", file.string(), pixels.width, pixels.height,
                   pixels.rgba.size());
        return false;
    }
    // SDL only reads the pixels through the surface; it never writes them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height,
                                           32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("cannot write {}: {}", file.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) log::error("cannot write {}: {}", file.string(), IMG_GetError());
    // Frees the surface alone, since the bytes it was made over still belong to `pixels`.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
