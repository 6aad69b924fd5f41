#pragma once
/// The one switch that says whether the developer tools are shown (`--developer`), and the holder that places a
/// scene's tools only when the switch is on.
///
/// A scene carries its tools as `{ "DeveloperOnly": { "template": "Devtools/LevelTools" } }`: with the switch off
/// the template is never built, so a player's scene holds none of them. The template becomes a root of the scene.
#include "engine/scene/component.h"

#include <string>

namespace devtools {

struct DeveloperTools {
    /// Set by the app from `--developer` before the first scene loads.
    static inline bool shown = false;
};

class DeveloperOnly final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

private:
    std::string template_;
};

}  // namespace devtools
