/*
 * Finds a drawn text by its key or draws it. A list keeps the entries in order of use and a map
 * points into it; whatever adds or removes an entry must update both and the byte count together.
 */
#include "engine/text/text_cache.h"

#include "engine/text/font_rebuilt.h"
#include "engine/text/text_settings.h"

#include <set>

#include <fmt/format.h>

namespace engine {
namespace {

std::string colorKey(const std::optional<Color>& color) {
    if (!color) return "-";
    return fmt::format("{:.4f},{:.4f},{:.4f},{:.4f}", color->r, color->g, color->b, color->a);
}

}  // namespace

// With `grow` the box height is written as 0, so a height set from the text itself does not cause
// a miss. Numbers are rounded: widths 100.001 and 100.004 both become 100.00 and share an entry.
std::string textCacheKey(const TextRequest& request) {
    const TextStyle& style = request.style;
    // The words come last, so no text can make two keys alike.
    return fmt::format(
        "{}\x1f{}\x1f{:.3f}\x1f{:.2f}x{:.2f}\x1f{}\x1f{:.3f}\x1f{}\x1f{}\x1f{:.3f}\x1f{}\x1f{}{}{}\x1f{}"
        "\x1f{:.3f}\x1f{}",
        textLanguage(), textFamily(), request.pixelScale, request.box.x, request.grow ? 0.0f : request.box.y,
        request.grow, style.size, colorKey(style.color), colorKey(style.outline), style.outlineReach(),
        colorKey(style.shadow), int(style.align), int(style.top), int(style.wrap), style.weight, style.lineSpacing,
        style.text);
}

TextCache& TextCache::shared() {
    static TextCache kept;
    return kept;
}

std::shared_ptr<const RenderedText> TextCache::get(const TextRequest& request) {
    std::string key = textCacheKey(request);
    if (auto found = index_.find(key); found != index_.end()) {
        ++hits_;
        // Splicing relinks the entry without moving it in memory, so the iterators in `index_`
        // stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->text;
    }
    ++misses_;
    // Drawn before anything is stored, so an exception here leaves no half-made entry.
    auto text = std::make_shared<const RenderedText>(renderText(request));
    entries_.push_front({key, textFamily(), text});
    index_.emplace(std::move(key), entries_.begin());
    bytes_ += text->bytes();
    trim();
    return text;
}

void TextCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void TextCache::clear() {
    std::set<std::string> families;
    for (const Entry& entry : entries_) families.insert(entry.family);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    if (this != &shared()) return;
    // Raised last, so a listener that draws a text at once shapes it afresh instead of finding an
    // old entry.
    for (const std::string& family : families) noticeFontRebuilt(family);
}

void TextCache::drop(const std::string& family) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->family != family) {
            ++entry;
            continue;
        }
        // The size and the key are read from the entry itself, so it leaves the list last.
        bytes_ -= entry->text->bytes();
        index_.erase(entry->key);
        entry = entries_.erase(entry);
    }
}

void TextCache::trim() {
    // The newest entry stays even when it alone is over the budget: it is about to be drawn.
    while (bytes_ > budget_ && entries_.size() > 1) {
        const Entry& oldest = entries_.back();
        bytes_ -= oldest.text->bytes();
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}

}  // namespace engine
