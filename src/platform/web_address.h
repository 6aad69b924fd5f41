#pragma once
/// Which addresses the platform lets the game reach: plain web pages, nothing else.
#include <string_view>

namespace platform {

/// Whether `address` is an http or https address with a host, free of spaces and control characters. The scheme is
/// matched in any case, as the standard allows.
bool isWebAddress(std::string_view address);

}  // namespace platform
