#pragma once
/// Draws the frames of the game: a sorted draw list onto a window or onto pixels in memory, through SDL's 2D
/// renderer. The game screen is letterboxed into the output and drawn at the output's own resolution, so a large
/// window is as sharp as a phone. With the camera's blur, what lies below its sorting order is drawn into a target,
/// blurred, and drawn first; the rest goes sharp on top.
///
/// Textures are uploaded when first drawn and again when their version changes; copies that went unused for a while
/// are dropped. Tools without a window use a renderer over memory and draw only when a picture is asked for.
#include "engine/core/geometry.h"
#include "engine/draw/texture.h"
#include "engine/render/frame_view.h"
#include "engine/render/letterbox.h"

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;
class TextureCache;
class ListPainter;
class BlurChain;

class Renderer {
public:
    /// Over a window, with vertical sync if asked; falls back to SDL's software renderer when no accelerated one
    /// opens. Null, with `error` set, when neither does.
    static std::unique_ptr<Renderer> overWindow(SDL_Window* window, bool vsync, std::string& error);
    /// Over pixels in memory of that size, for tools with no window and for tests.
    static std::unique_ptr<Renderer> inMemory(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the output and draws the list's game screen into it, letterboxed, with the view's blur.
    void draw(const DrawList& list, const FrameView& view);
    /// Draws more over the frame, unblurred and uncleared: overlays such as the developer tools.
    void drawOver(const DrawList& list, const FrameView& view);
    /// Shows what was drawn; on a window this waits for vertical sync when it is on.
    void present();

    /// The game screen as the last frame drew it, at the output's resolution, opaque. On a window, ask before
    /// `present`, which leaves the drawn pixels undefined.
    Pixels capture();
    /// Draws the list into a target of the view's screen size and reads it back, with straight alpha where
    /// nothing opaque covers it.
    Pixels renderToPixels(const DrawList& list, const FrameView& view);
    /// The same over an opaque background of that colour.
    Pixels renderOnto(const DrawList& list, const FrameView& view, Color background);

    /// Drops the uploaded copy of a texture that its owner is about to destroy.
    void forget(const Texture* texture);
    /// Drops the uploaded copies that the last frame did not draw, and the blur's targets.
    void dropUndrawnTextures();

    /// The output's size in pixels: the window's real resolution, or the size in memory.
    Vec2 outputPixels() const;
    /// Where a game screen of that size lies in the output.
    Letterbox letterbox(Vec2 screenPixels) const { return Letterbox::fit(screenPixels, outputPixels()); }
    /// SDL's name of the renderer in use ("opengl", "software").
    std::string name() const;
    std::size_t cachedTextures() const;
    std::size_t uploads() const;

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
    /// Draws into the current target, through `box`: below the blur order into the blur chain, the rest on top.
    void drawInto(SDL_Texture* target, const DrawList& list, const FrameView& view, const Letterbox& box,
                  const unsigned char clear[4]);
    void endFrame();
    Pixels renderToTarget(const DrawList& list, const FrameView& view, const unsigned char clear[4]);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the pixels of a renderer in memory, else null
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ListPainter> painter_;
    std::unique_ptr<BlurChain> blur_;
    SDL_Texture* pixelsTarget_ = nullptr;  // for renderToPixels, kept while the size stays
    Letterbox lastBox_;
};

}  // namespace engine
