/*
 * Keeps a chain of render targets, each half the size of the one before. `begin` makes or reuses
 * them and directs drawing into the full-size one; `finish` copies down the chain, fades the
 * deepest level in, copies back up and unsets the target. The textures last between blurs until
 * the size changes or they are released.
 */
#include "engine/render/blur_chain.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

BlurChain::~BlurChain() {
    release();
}

void BlurChain::release() {
    for (SDL_Texture* level : levels_) SDL_DestroyTexture(level);
    levels_.clear();
    width_ = height_ = 0;
}

bool BlurChain::makeLevels(int width, int height) {
    if (width == width_ && height == height_ && !levels_.empty()) return true;
    release();
    for (int level = 0; level <= maxLevels; ++level) {
        const int w = std::max(1, width >> level), h = std::max(1, height >> level);
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!made) {
            log::error("cannot make a blur target of {} x {} pixels: {}", w, h, SDL_GetError());
            // Drops the levels made so far and zeroes the size, so a later `begin` tries afresh
            // instead of using a partial chain.
            release();
            return false;
        }
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        levels_.push_back(made);
    }
    width_ = width;
    height_ = height;
    return true;
}

bool BlurChain::begin(int width, int height, const unsigned char clear[4]) {
    if (!makeLevels(width, height)) return false;
    SDL_SetRenderTarget(renderer_, levels_[0]);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear[0], clear[1], clear[2], clear[3]);
    SDL_RenderClear(renderer_);
    return true;
}

float BlurChain::depthFor(float amount, float outputPerDesignPixel) {
    if (amount <= 0 || outputPerDesignPixel <= 0) return 0;
    // Doubling the output scale adds one halving: a full blur takes 5 at scale 1, 6 at scale 2 and
    // 4 at scale 0.5. A faint blur on a small output can clamp to 0.
    const float depth = std::min(amount, 1.0f) * fullBlurLevels + std::log2(outputPerDesignPixel);
    return std::clamp(depth, 0.0f, float(maxLevels));
}

SDL_Texture* BlurChain::finish(float depth) {
    if (levels_.empty()) return nullptr;
    // A depth of 2.25 gives deepest 3 and fade 0.25; a whole depth of 3 gives fade 1, which
    // replaces the level above outright.
    const int deepest = std::clamp(int(std::ceil(depth)), 1, maxLevels);
    const float fade = std::clamp(depth - float(deepest - 1), 0.0f, 1.0f);
    for (int level = 1; level <= deepest; ++level) copy(levels_[level - 1], levels_[level]);
    // The deepest level fades over the one above it; from there each is scaled up over the next. The last step up,
    // to the full size, is the copy onto the output, which scales it anyway.
    copy(levels_[deepest], levels_[deepest - 1], fade);
    for (int level = deepest - 1; level >= 2; --level) copy(levels_[level], levels_[level - 1]);
    SDL_SetRenderTarget(renderer_, nullptr);
    // With one halving the fade has landed on the full-size level, so that one holds the result.
    return deepest >= 2 ? levels_[1] : levels_[0];
}

void BlurChain::copy(SDL_Texture* from, SDL_Texture* to, float alpha) {
    if (alpha <= 0) return;
    SDL_SetRenderTarget(renderer_, to);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool fading = alpha < 1;
    SDL_SetTextureBlendMode(from, fading ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(from, Uint8(std::lround(alpha * 255)));
    SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    // The alpha belongs to the texture, so it is put back for whoever draws it next.
    SDL_SetTextureAlphaMod(from, 255);
}

}  // namespace engine
