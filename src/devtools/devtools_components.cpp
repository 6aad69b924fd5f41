/*
 * Ties the component names used in scene data to the developer tool classes. The work is done on
 * the first call, and later calls return at once.
 */
#include "devtools/devtools_components.h"

#include "devtools/cdkey_level.h"
#include "devtools/debug_key.h"
#include "devtools/debug_manager.h"
#include "devtools/developer_tools.h"
#include "devtools/font_rebuild_tracker.h"
#include "devtools/level_debug_buttons.h"
#include "devtools/screenshot_recorder.h"
#include "devtools/test_scripts.h"
#include "devtools/tools_strip.h"
#include "devtools/wheel_script.h"
#include "engine/scene/registry.h"

namespace devtools {

void registerDevtoolsComponents() {
    // Test fixtures register their scenes' components more than once.
    if (engine::isRegistered("DeveloperOnly")) return;
    // This name doubles as the mark that the whole list is registered, so renaming or dropping it
    // means changing the check above as well.
    engine::registerComponent<DeveloperOnly>("DeveloperOnly");
    engine::registerComponent<CDKeyLevel>("CDKeyLevel");
    engine::registerComponent<DebugKey>("DebugKey");
    engine::registerComponent<DebugManager>("DebugManager");
    engine::registerComponent<LevelDebugButtons>("LevelDebugButtons");
    // The quoted name is what the data must use, and here it differs from the class name. Renaming
    // the class leaves scenes working, while changing the string breaks those that carry it.
    engine::registerComponent<ToolsStrip>("DeveloperToolsStrip");
    engine::registerComponent<TransparentBackgroundScreenshotRecorder>("TransparentBackgroundScreenshotRecorder");
    engine::registerComponent<peopleScript>("peopleScript");
    engine::registerComponent<testStart>("testStart");
    // A scene's data names components with a capital first letter, so the try-out scripts go by those names there.
    engine::registerComponent<peopleScript>("PeopleScript");
    // A second name for a class registered above; either one creates the same component.
    engine::registerComponent<testStart>("TestStart");
    engine::registerComponent<SetDelay>("SetDelay");
    engine::registerComponent<DynamicFontTextureRebuildTracker>("DynamicFontTextureRebuildTracker");
    engine::registerComponent<testANI>("TestANI");
    engine::registerComponent<whell>("Whell");
    engine::registerComponent<RandomColor>("RandomColor");
}

}  // namespace devtools
