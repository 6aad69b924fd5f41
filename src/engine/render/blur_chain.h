#pragma once
/// The camera's blur: what is drawn into its target is softened by halving it a few times with linear filtering
/// and scaling it back up, which costs a few small copies instead of a wide filter.
///
/// A depth between two whole numbers of halvings fades the deeper one over the shallower, so that a blur that grows
/// over a panel's opening grows smoothly.
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class BlurChain {
public:
    /// Halvings of a full blur at one output pixel per design pixel: its softness is measured in design pixels, so
    /// that it looks the same in a small window and a large one.
    static constexpr float fullBlurLevels = 5;
    /// The most halvings, for a full blur on a large output.
    static constexpr int maxLevels = 6;

    /// How many halvings a blur of `amount` (0..1) takes at that many output pixels per design pixel.
    static float depthFor(float amount, float outputPerDesignPixel);

    explicit BlurChain(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BlurChain();
    BlurChain(const BlurChain&) = delete;
    BlurChain& operator=(const BlurChain&) = delete;

    /// Makes the target of that size the renderer's current one, cleared to the colour given (RGBA, 0..255).
    /// False when the target cannot be made (logged).
    bool begin(int width, int height, const unsigned char clear[4]);
    /// Blurs what was drawn since `begin` by `depth` halvings (above 0, at most `maxLevels`) and returns the
    /// texture that holds the result, at the size given to `begin` or half of it: it is to be drawn scaled to the
    /// game screen with linear filtering. The render target is left unset.
    SDL_Texture* finish(float depth);
    /// Lets go of the targets until the next blur; they take several screens' worth of memory.
    void release();

private:
    bool makeLevels(int width, int height);
    /// Copies one level over another with linear filtering; `alpha` below 1 fades it over what is there.
    void copy(SDL_Texture* from, SDL_Texture* to, float alpha = 1);

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> levels_;  // level i is 1 / 2^i of the size, at least a pixel
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
