#pragma once
/// Notes in the log when the app goes to the background and comes back, on the phones whose native side asks for
/// it (an iPhone); this Android edition notes nothing. One lives for the whole run: the first one woken publishes
/// itself in `Action` and keeps its root across scene loads; a later copy destroys its node.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ads {

class AppPause final : public engine::Component {
public:
    static inline engine::Ref<AppPause> Action;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    /// Whether this platform logs the pause: only an iPhone, which this build never is.
    static bool logsPause() { return false; }
};

}  // namespace ads
