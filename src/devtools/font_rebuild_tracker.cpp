/*
 * Gathers font rebuild notices and acts on them in lateUpdate, so several notices for one family
 * before that point cost a single rebuild of its texts. Awake settles which instance is in charge
 * before onEnable subscribes, and the subscription ends on disable or on destroy.
 */
#include "devtools/font_rebuild_tracker.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/font_rebuilt.h"

#include <algorithm>

namespace devtools {

void DynamicFontTextureRebuildTracker::awake() {
    if (m_Instance && m_Instance.get() != this) {
        engine::log::error("There is only one DynamicFontTextureRebuildTracker instance allowed!");
        node().destroy();
        return;
    }
    m_Instance = engine::Ref<DynamicFontTextureRebuildTracker>(*this);
    node().keepAcrossLoads();
}

void DynamicFontTextureRebuildTracker::onEnable() {
    // An instance turned away in awake never subscribes, and a live listener is not doubled when
    // the object is enabled again.
    if (m_Instance.get() != this || listener_) return;
    // The listener holds a reference, so a notice that comes after this object is gone reaches nobody.
    listener_ = engine::listenFontRebuilt(
        [self = engine::Ref<DynamicFontTextureRebuildTracker>(*this)](const std::string& family) {
            if (DynamicFontTextureRebuildTracker* tracker = self.get()) tracker->textureRebuilt(family);
        });
}

void DynamicFontTextureRebuildTracker::onDisable() {
    stopListening();
}

void DynamicFontTextureRebuildTracker::onDestroy() {
    stopListening();
    if (m_Instance.get() == this) m_Instance.reset();
}

void DynamicFontTextureRebuildTracker::stopListening() {
    if (!listener_) return;
    engine::stopListeningFontRebuilt(listener_);
    // Zero means not subscribed: it makes a second stop harmless, such as onDestroy after
    // onDisable, and lets onEnable subscribe anew.
    listener_ = 0;
}

void DynamicFontTextureRebuildTracker::textureRebuilt(const std::string& font) {
    if (font.empty()) {
        engine::log::error("You need a actual font to validate!");
        return;
    }
    auto found = std::find_if(m_FontUpdateList.begin(), m_FontUpdateList.end(),
                              [&](const FontNode& kept) { return kept.font == font; });
    // Adding may move the list's storage, so the iterator is taken from what insert returns.
    if (found == m_FontUpdateList.end()) found = m_FontUpdateList.insert(m_FontUpdateList.end(), {font, false});
    found->rebuilt = true;
}

void DynamicFontTextureRebuildTracker::lateUpdate() {
    for (FontNode& kept : m_FontUpdateList) {
        if (!kept.rebuilt) continue;
        engine::rebuildTextsWith(kept.font);
        // The node stays in the list with its mark cleared, and the next notice for that family
        // reuses it.
        kept.rebuilt = false;
    }
}

}  // namespace devtools
