/*
 * Keeps one process-wide table of listeners by number and calls them when a font's textures are
 * rebuilt. Reshaping a family's texts is separate and goes straight to the shared cache.
 */
#include "engine/text/font_rebuilt.h"

#include "engine/text/text_cache.h"

#include <map>

namespace engine {
namespace {

struct Listeners {
    int next = 1;
    std::map<int, FontRebuiltListener> byId;
};

Listeners& listeners() {
    static Listeners kept;
    return kept;
}

}  // namespace

int listenFontRebuilt(FontRebuiltListener listener) {
    Listeners& all = listeners();
    const int id = all.next++;
    all.byId.emplace(id, std::move(listener));
    return id;
}

void stopListeningFontRebuilt(int id) {
    listeners().byId.erase(id);
}

void noticeFontRebuilt(const std::string& family) {
    // A copy, so that a listener may remove itself or another while hearing.
    const std::map<int, FontRebuiltListener> calling = listeners().byId;
    // Ids only grow, so listeners run in the order they were added; one added meanwhile first
    // hears the next notice.
    for (const auto& [id, listener] : calling)
        if (listeners().byId.contains(id)) listener(family);
}

void rebuildTextsWith(const std::string& family) {
    TextCache::shared().drop(family);
}

}  // namespace engine
