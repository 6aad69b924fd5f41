/*
 * Registers the debug components under their data names, using the initialiser of a local static
 * so that repeated or concurrent calls register them once.
 */
#include "engine/debug/components.h"

#include "engine/debug/console.h"
#include "engine/debug/fps.h"
#include "engine/debug/fps_meter.h"
#include "engine/debug/test_case.h"
#include "engine/scene/registry.h"

namespace engine {

void registerDebugComponents() {
    static const bool registered = [] {
        registerComponent<Console>("Console");
        registerComponent<Fps>("FPS");
        registerComponent<FpsMeter>("FPSMeter");
        registerComponent<TestCase>("TestCase");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
