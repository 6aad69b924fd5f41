#pragma once
/// Recovers a picture with its transparency from two renders of the same frame, one over white and one over
/// black: where the two differ the background showed through.
#include "engine/draw/texture.h"

namespace devtools {

/// With a = 1 − (white red − black red): fully transparent where a is 0, else the black render's colour divided
/// by a, with alpha a. The two pictures must be the same size; otherwise the result is empty.
engine::Pixels transparentFrame(const engine::Pixels& overWhite, const engine::Pixels& overBlack);

}  // namespace devtools
