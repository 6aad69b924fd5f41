#pragma once
/// Pixels that the renderer can upload: an atlas page decoded when it is first drawn, or pixels that the engine
/// makes (shaped text, render targets). Undrawn runs never ask for the pixels, so nothing is decoded.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// RGBA, 8 bits a channel, straight alpha, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    /// Bumped whenever the pixels change, so that the renderer uploads them again.
    std::uint64_t version() const { return version_; }
    /// The pixels, made or decoded on first use.
    virtual const Pixels& pixels() const = 0;
    /// Lets go of pixels that can be decoded again, once the renderer holds its own copy; the next `pixels()`
    /// decodes them anew.
    virtual void releasePixels() const {}
    /// Whether `pixels()` would have to decode them first.
    virtual bool undecoded() const { return false; }

protected:
    Texture(int width, int height) : width_(width), height_(height), version_(newVersion()) {}
    /// Versions are unique across all textures, so a new texture at a freed one's address is never taken for it.
    static std::uint64_t newVersion();
    int width_;
    int height_;
    std::uint64_t version_;
};

/// A picture decoded on first use, on whichever thread asks first, and decoded again after it let go of its pixels.
class DecodedTexture : public Texture {
public:
    const Pixels& pixels() const final;
    void releasePixels() const final;
    bool undecoded() const final;

protected:
    using Texture::Texture;
    /// The picture's pixels; one that cannot be read is transparent at its stated size (logged).
    virtual Pixels decode() const = 0;

private:
    mutable std::mutex decoding_;
    mutable Pixels pixels_;
    mutable bool decoded_ = false;
};

/// A page of an atlas, decoded from its PNG file.
class FileTexture final : public DecodedTexture {
public:
    FileTexture(std::filesystem::path file, int width, int height)
        : DecodedTexture(width, height), file_(std::move(file)) {}

private:
    Pixels decode() const override;

    std::filesystem::path file_;
};

/// A picture that arrived as PNG bytes (a download).
class MemoryTexture final : public DecodedTexture {
public:
    MemoryTexture(std::string png, int width, int height) : DecodedTexture(width, height), png_(std::move(png)) {}

private:
    Pixels decode() const override;

    std::string png_;
};

/// Pixels that the engine writes itself.
class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Pixels pixels) : Texture(pixels.width, pixels.height), pixels_(std::move(pixels)) {}
    const Pixels& pixels() const override { return pixels_; }
    void replace(Pixels pixels);

private:
    Pixels pixels_;
};

}  // namespace engine
