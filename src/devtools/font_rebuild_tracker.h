#pragma once
/// Has the texts of a font drawn again once the engine says that the font's glyph textures were rebuilt: it marks
/// the font when the notice comes and hands it to the text system in its late update. One instance is allowed; it
/// stays across scene loads, and a second one destroys its own object.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace devtools {

class DynamicFontTextureRebuildTracker final : public engine::Component {
public:
    struct FontNode {
        std::string font;  // the family
        bool rebuilt = false;
    };

    static inline engine::Ref<DynamicFontTextureRebuildTracker> m_Instance;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

    /// Marks `font` as rebuilt, adding its node when it has none.
    void textureRebuilt(const std::string& font);
    const std::vector<FontNode>& fonts() const { return m_FontUpdateList; }

private:
    void stopListening();

    std::vector<FontNode> m_FontUpdateList;
    int listener_ = 0;
};

}  // namespace devtools
