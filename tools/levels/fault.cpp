#include "fault.h"

#include <fmt/format.h>

namespace levels {

std::string cellName(const char* layer, int row, int col, int height) {
    // The model counts rows from the bottom; the file lists them from the top.
    return fmt::format("board.{}[{}][{}]", layer, height - 1 - row, col);
}

}  // namespace levels
