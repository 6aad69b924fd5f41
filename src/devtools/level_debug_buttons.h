#pragma once
/// The level screen's developer buttons: its children "DebugWin" (wins the level at once), "Debug1" (switches the
/// play-debug flag) and "PlayLevelEditor" (opens the level editor scene).
#include "engine/scene/component.h"

namespace devtools {

class LevelDebugButtons final : public engine::Component {
public:
    static constexpr const char* editorScene = "LevelEditor";

    void start() override;
    static void PlayLevelEditor();
};

}  // namespace devtools
