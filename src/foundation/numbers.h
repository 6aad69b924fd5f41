#pragma once
/// How the game reads a number written as text, in its tables, configuration and saves.
///
/// A number may carry one sign, "+" or "-" ("+2" is 2), and spaces, tabs or line ends around it, and nothing else.
/// A whole number must fit 32 bits. A decimal number may have a fraction and an exponent ("0.5", "1e3"), but is
/// never infinite or "nan". Anything else is not a number: the `read` forms say so with an empty result, the `to`
/// forms throw `engine::Error`.
#include <optional>
#include <string_view>

namespace foundation {

std::optional<int> readInt(std::string_view text);
std::optional<float> readFloat(std::string_view text);

int toInt(std::string_view text);
float toFloat(std::string_view text);

}  // namespace foundation
