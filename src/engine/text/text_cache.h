#pragma once
/// The drawn texts, kept so that a text that does not change is shaped once. Entries are keyed by everything that
/// changes their pixels (the request, the language and the fonts) and the least recently used go first once their
/// pixels pass the budget. Whoever draws a text holds its entry, so an entry that goes stays valid for its holder.
#include "engine/text/text_raster.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class TextCache {
public:
    /// The bytes of pixels kept by default.
    static constexpr std::size_t defaultBudget = 4u << 20;

    /// The cache that the `Text` component draws from.
    static TextCache& shared();

    explicit TextCache(std::size_t budget = defaultBudget) : budget_(budget) {}

    /// The drawn text for a request, drawn now unless it is kept.
    std::shared_ptr<const RenderedText> get(const TextRequest& request);

    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t entries() const { return entries_.size(); }
    /// Requests that were drawn, and those that found their text kept.
    std::size_t misses() const { return misses_; }
    std::size_t hits() const { return hits_; }
    /// Empties the cache; the shared one raises the font notice for each family that it held.
    void clear();
    /// Drops the entries drawn with `family`, quietly.
    void drop(const std::string& family);

private:
    struct Entry {
        std::string key;
        std::string family;
        std::shared_ptr<const RenderedText> text;
    };

    void trim();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t misses_ = 0;
    std::size_t hits_ = 0;
    std::list<Entry> entries_;  // the most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

/// Everything that changes a request's pixels, as one string.
std::string textCacheKey(const TextRequest& request);

}  // namespace engine
