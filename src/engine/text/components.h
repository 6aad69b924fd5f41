#pragma once
/// Makes the text's components known to data files: `Text`. Calling it again does nothing.
namespace engine {

void registerTextComponents();

}  // namespace engine
