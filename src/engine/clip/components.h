#pragma once
/// Makes the clip player's component known to data files by its name, `Animator`.

namespace engine {

/// Call once at start, before any data is read.
void registerClipComponents();

}  // namespace engine
