/*
 * Turns a block of RGBA pixels into a PNG: the signature, then a header chunk, one data chunk and
 * an end chunk, in that order. putChunk frames each chunk with its length and checksum, and
 * storedZlib wraps the pixel rows in the zlib container that the format demands. The rows and each
 * chunk are built whole in memory before they are written, so a large image is held several times
 * over.
 */
#pragma once
// Writes pixels as a PNG file, so that a test's drawing can be looked at. Stored without compression: small code,
// no library, and the files are only for people.
#include "engine/draw/texture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace test {

// Passing an earlier result as crc continues the sum over further bytes, since the inversion here
// undoes the one at the end. With size 0 the given crc comes back unchanged.
inline std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

inline void putChunk(std::ofstream& file, std::string_view type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunk;
    putBigEndian(chunk, std::uint32_t(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the four length bytes in front.
    putBigEndian(chunk, crc32(chunk.data() + 4, chunk.size() - 4));
    file.write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(chunk.size()));
}

/// A zlib stream of stored blocks.
inline std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
    constexpr std::size_t blockLimit = 65535;
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    // The body runs once even for empty input, because the stream needs a final block.
    do {
        // 70000 bytes make a block of 65535 and a last one of 4465, and only the last is flagged
        // 1.
        const std::size_t length = std::min(blockLimit, raw.size() - at);
        out.push_back(at + length == raw.size() ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        // The length goes low byte first, unlike the big-endian PNG fields, and its complement
        // follows as a check.
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    // The comma sequences the two sums, so b adds the a that already includes this byte. The sum
    // is over the raw bytes, not the stored blocks.
    for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    putBigEndian(out, b << 16 | a);
    return out;
}

inline bool writePng(const engine::Pixels& pixels, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.write(reinterpret_cast<const char*>(signature.data()), signature.size());
    std::vector<std::uint8_t> header;
    putBigEndian(header, std::uint32_t(pixels.width));
    putBigEndian(header, std::uint32_t(pixels.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    putChunk(file, "IHDR", header);
    std::vector<std::uint8_t> raw;
    const std::size_t row = std::size_t(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), pixels.rgba.begin() + std::ptrdiff_t(y * row),
                   pixels.rgba.begin() + std::ptrdiff_t((y + 1) * row));
    }
    putChunk(file, "IDAT", storedZlib(raw));
    putChunk(file, "IEND", {});
    return bool(file);
}

}  // namespace test
