#pragma once
/// The title scene. It goes on at once to the first level or the map, as the first load does; until then its
/// developer buttons (only with `--developer`) switch the language, play a chosen level, open the level editor or
/// the settings, or erase the save.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace foundation {

class MainScene final : public engine::Component {
public:
    static inline engine::Ref<MainScene> action;

    void awake() override { action = engine::Ref<MainScene>(*this); }
    void start() override;

private:
    engine::Routine pressStart();
    void onButton(const char* path, void (*handler)());
};

}  // namespace foundation
