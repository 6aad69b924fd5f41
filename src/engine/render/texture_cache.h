#pragma once
/// The renderer's copies of the engine's textures: uploaded on first use, uploaded again when a texture's version
/// changes, and dropped when unused for a while, so that textures that are gone do not hold video memory.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;
class Texture;

class TextureCache {
public:
    /// Frames after which a texture that nobody drew is dropped; drawing it again uploads it again.
    static constexpr std::uint64_t keepUnusedFrames = 600;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The uploaded copy of the texture, brought up to date; null when its pixels cannot be uploaded (logged once).
    SDL_Texture* find(const Texture& texture);
    /// Before the first frame of all, decodes the pictures that it draws side by side on threads of their own, so
    /// that the launch waits for its largest picture rather than for all of them in turn.
    void prepare(const DrawList& list);
    /// Ends a frame: drops what went unused for `keepUnusedFrames`.
    void endFrame();
    /// Drops at once every copy that the last frame did not draw: a new scene rarely draws the last one's pictures.
    void dropUndrawn();
    /// Drops the copy of a texture now, for owners that destroy one.
    void forget(const Texture* texture);

    std::size_t size() const { return entries_.size(); }
    /// How many times pixels were uploaded, for tests and benchmarks.
    std::size_t uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* uploaded = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    void upload(const Texture& texture, Entry& entry);
    void dropUnusedFor(std::uint64_t frames);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::size_t uploads_ = 0;
    bool prepared_ = false;  // the first frame has been prepared
};

}  // namespace engine
