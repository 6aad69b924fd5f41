#pragma once
/// The fields of one component or node in a data file, read by type. A wrong or missing value fails with a
/// `DataError` that names the file, the object and the field.
#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Fields {
public:
    /// `json` points at an nlohmann::ordered_json value; `where` names the file and object for messages. `lasting`,
    /// when not 0, says that the value belongs to the loader's data and stays as it is while that number does.
    Fields(const void* json, std::string where, std::uint64_t lasting = 0)
        : json_(json), where_(std::move(where)), lasting_(lasting) {}

    bool has(std::string_view key) const;
    /// The value is a plain string rather than an object: `"Image": "kit/kit/star"`.
    bool isText() const;
    std::string asText() const;
    bool isObject() const;

    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> optionalText(std::string_view key) const;
    /// A number gives both parts the same value.
    Vec2 vec2(std::string_view key, Vec2 fallback) const;
    Color color(std::string_view key, Color fallback) const;
    /// A pair of numbers, or one number for both ends.
    std::pair<float, float> range(std::string_view key, std::pair<float, float> fallback) const;
    std::vector<float> numbers(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;

    Fields child(std::string_view key) const;
    std::vector<Fields> list(std::string_view key) const;
    /// The keys of this object, in file order.
    std::vector<std::string> keys() const;
    /// This value's elements when it is an array.
    std::vector<Fields> elements() const;
    float asNumber() const;

    /// Fails unless every key is one of these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view message) const;
    const std::string& where() const { return where_; }
    const void* json() const { return json_; }
    /// Not 0 for a value of the loader's data: the same value at the same address until the number changes.
    std::uint64_t lasting() const { return lasting_; }

private:
    const void* find(std::string_view key) const;

    const void* json_;
    std::string where_;
    std::uint64_t lasting_ = 0;
};

/// What `read` makes of the fields, made once for each lasting value and shared by every object built from it
/// (effects build the same template many times a second); fields that are not lasting are read every time.
/// `read` must depend on the value alone, and throws as it would each time.
template <typename T, typename Read>
std::shared_ptr<const T> readOnce(const Fields& fields, Read read) {
    if (fields.lasting() == 0) return std::make_shared<const T>(read());
    struct Made {
        std::uint64_t lasting = 0;
        std::shared_ptr<const T> value;
    };
    static std::unordered_map<const void*, Made> made;
    static std::uint64_t madeFor = 0;
    if (const auto found = made.find(fields.json()); found != made.end() && found->second.lasting == fields.lasting())
        return found->second.value;
    auto value = std::make_shared<const T>(read());
    // Data that the loader let go of is never asked for again.
    if (madeFor != fields.lasting()) made.clear();
    madeFor = fields.lasting();
    made[fields.json()] = Made{fields.lasting(), value};
    return value;
}

}  // namespace engine
