#pragma once
/// The fields of one component or node in a data file, read by type. A wrong or missing value fails with a
/// `DataError` that names the file, the object and the field.
#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields {
public:
    /// `json` points at an nlohmann::ordered_json value; `where` names the file and object for messages.
    Fields(const void* json, std::string where) : json_(json), where_(std::move(where)) {}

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

private:
    const void* find(std::string_view key) const;

    const void* json_;
    std::string where_;
};

}  // namespace engine
