#include "devtools/developer_tools.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace devtools {

void DeveloperOnly::configure(const engine::Fields& fields) {
    template_ = fields.text("template");
}

void DeveloperOnly::awake() {
    if (!DeveloperTools::shown || template_.empty()) return;
    try {
        // A root of its own, so that the tools may carry a canvas; it goes with the scene.
        engine::world().instantiate(template_);
    } catch (const std::exception& error) {
        engine::log::error("the developer tools \"{}\" cannot be placed: {}", template_, error.what());
    }
}

}  // namespace devtools
