/*
 * Ties the component names used in data to their C++ types. The work sits in the initialiser of a
 * local static, so it runs on the first call and later calls pass over it.
 */
#include "engine/ui/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/blocker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/collider.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void registerUiComponents() {
    // The language runs this initialiser once, even with several threads calling. If a
    // registration throws, the static stays uninitialised and the next call starts again from the
    // first name.
    static const bool registered = [] {
        // The string is the name that data must use, so changing it breaks data that names the
        // component.
        registerComponent<Canvas>("Canvas");
        registerComponent<CanvasGroup>("CanvasGroup");
        registerComponent<Image>("Image");
        registerComponent<Button>("Button");
        registerComponent<Toggle>("Toggle");
        registerComponent<ToggleGroup>("ToggleGroup");
        registerComponent<Slider>("Slider");
        registerComponent<InputField>("InputField");
        registerComponent<ScrollView>("ScrollView");
        registerComponent<Layout>("Layout");
        registerComponent<Mask>("Mask");
        registerComponent<Blocker>("Blocker");
        registerComponent<Collider>("Collider");
        registerComponent<Gradient>("Gradient");
        registerComponent<Dropdown>("Dropdown");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
