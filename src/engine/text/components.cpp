/*
 * A function-local static runs the registration on the first call only; later calls skip it.
 */
#include "engine/text/components.h"

#include "engine/scene/registry.h"
#include "engine/text/text.h"

namespace engine {

void registerTextComponents() {
    static const bool registered = (registerComponent<Text>("Text"), true);
    (void)registered;
}

}  // namespace engine
