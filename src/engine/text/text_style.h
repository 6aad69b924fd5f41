#pragma once
/// How a text looks, in design pixels: the words, their size, colours, outline, shadow, alignment and wrapping.
#include "engine/core/geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class TextAlign : std::uint8_t { left, center, right };

/// An outline with no width given is this fraction of the size.
inline constexpr float defaultOutlineFraction = 0.1f;
/// The soft shadow falls this fraction of the size below the text, blurred over this fraction.
inline constexpr float shadowOffsetFraction = 0.06f;
inline constexpr float shadowBlurFraction = 0.05f;

struct TextStyle {
    std::string text;
    /// The font's size in design pixels; the text shrinks below it to fit its box.
    float size = 32;
    Color color = Color::white();
    /// The outline's colour, and how far it reaches beyond the letters at the asked size (it shrinks with them).
    std::optional<Color> outline;
    std::optional<float> outlineWidth;
    std::optional<Color> shadow;
    /// Left and right are literal, also for a right-to-left text.
    TextAlign align = TextAlign::center;
    /// Hangs the text from the top of its box instead of centring it.
    bool top = false;
    /// Breaks lines at the box's width.
    bool wrap = false;
    /// 100 to 900: 400 is regular, 700 bold.
    int weight = 400;
    /// The height of a line as a multiple of the usual, which is the same for every font.
    float lineSpacing = 1;

    /// The outline's reach at the asked size, in design pixels: 0 without an outline.
    float outlineReach() const { return outline ? outlineWidth.value_or(size * defaultOutlineFraction) : 0; }
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
