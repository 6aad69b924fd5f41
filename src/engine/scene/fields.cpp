/*
 * Reads typed values out of a JSON value that it points at but does not own, so the JSON must
 * outlive every Fields made from it. Keyed readers go through find, where a missing key gives the
 * fallback and a present value of the wrong type fails. Children and list elements are further
 * Fields that extend the location text and pass on the lasting number, so a message names the
 * exact place of the bad value.
 */
#include "engine/scene/fields.h"

#include "engine/core/error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The pointer has lost its type, so the cast holds only for an ordered_json; a plain
// nlohmann::json has a different object layout.
const Json& asJson(const void* json) {
    return *static_cast<const Json*>(json);
}

}  // namespace

const void* Fields::find(std::string_view key) const {
    const Json& json = asJson(json_);
    // A component written as a plain text has no keys, so each keyed read of it gives the
    // fallback.
    if (!json.is_object()) return nullptr;
    const auto found = json.find(key);
    // An explicit null counts as missing, so it gives the fallback instead of a type error.
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

bool Fields::has(std::string_view key) const {
    return find(key) != nullptr;
}
bool Fields::isText() const {
    return asJson(json_).is_string();
}
bool Fields::isObject() const {
    return asJson(json_).is_object();
}

std::string Fields::asText() const {
    if (!isText()) fail("expected a text");
    return asJson(json_).get<std::string>();
}

float Fields::asNumber() const {
    const Json& json = asJson(json_);
    if (!json.is_number()) fail("expected a number, found " + json.dump());
    // Whole numbers are accepted too and converted, so 2 reads as 2.0.
    return json.get<float>();
}

float Fields::number(std::string_view key, float fallback) const {
    const void* value = find(key);
    if (!value) return fallback;
    if (!asJson(value).is_number()) fail("\"" + std::string(key) + "\" must be a number");
    return asJson(value).get<float>();
}

int Fields::integer(std::string_view key, int fallback) const {
    const void* value = find(key);
    if (!value) return fallback;
    // The check is on how the number is written: 2 passes, but 2.0 is a floating-point value in
    // JSON and fails.
    if (!asJson(value).is_number_integer()) fail("\"" + std::string(key) + "\" must be a whole number");
    return asJson(value).get<int>();
}

bool Fields::flag(std::string_view key, bool fallback) const {
    const void* value = find(key);
    if (!value) return fallback;
    if (!asJson(value).is_boolean()) fail("\"" + std::string(key) + "\" must be true or false");
    return asJson(value).get<bool>();
}

std::string Fields::text(std::string_view key, std::string_view fallback) const {
    auto value = optionalText(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> Fields::optionalText(std::string_view key) const {
    const void* value = find(key);
    if (!value) return std::nullopt;
    if (!asJson(value).is_string()) fail("\"" + std::string(key) + "\" must be a text");
    return asJson(value).get<std::string>();
}

Vec2 Fields::vec2(std::string_view key, Vec2 fallback) const {
    const void* value = find(key);
    if (!value) return fallback;
    const Json& json = asJson(value);
    // With 0.5 the result is (0.5, 0.5); with [1, 2] it is (1, 2).
    if (json.is_number()) return {json.get<float>(), json.get<float>()};
    // The order matters: indexing is allowed only once the value is known to be an array of two.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        fail("\"" + std::string(key) + "\" must be a number or [x, y]");
    return {json[0].get<float>(), json[1].get<float>()};
}

Color Fields::color(std::string_view key, Color fallback) const {
    auto value = optionalText(key);
    if (!value) return fallback;
    try {
        return Color::parse(*value);
    } catch (const Error& error) {
        // The parser knows nothing of the file, so its message is wrapped with the field's name
        // and place.
        fail("\"" + std::string(key) + "\": " + error.what());
    }
}

std::pair<float, float> Fields::range(std::string_view key, std::pair<float, float> fallback) const {
    const void* value = find(key);
    if (!value) return fallback;
    const Json& json = asJson(value);
    if (json.is_number()) return {json.get<float>(), json.get<float>()};
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        fail("\"" + std::string(key) + "\" must be a number or [low, high]");
    // The ends are returned as written, without being sorted.
    return {json[0].get<float>(), json[1].get<float>()};
}

std::vector<float> Fields::numbers(std::string_view key) const {
    std::vector<float> found;
    // A missing key gives an empty list, while one element of the wrong type fails the whole read
    // and is named by its index.
    for (const Fields& element : list(key)) found.push_back(element.asNumber());
    return found;
}

std::vector<std::string> Fields::texts(std::string_view key) const {
    std::vector<std::string> found;
    for (const Fields& element : list(key)) found.push_back(element.asText());
    return found;
}

Fields Fields::child(std::string_view key) const {
    const void* value = find(key);
    // Unlike list, which gives nothing for a missing key, this fails; a null value counts as
    // missing here too.
    if (!value) fail("\"" + std::string(key) + "\" is missing");
    return Fields(value, where_ + "." + std::string(key), lasting_);
}

std::vector<Fields> Fields::list(std::string_view key) const {
    const void* value = find(key);
    if (!value) return {};
    if (!asJson(value).is_array()) fail("\"" + std::string(key) + "\" must be a list");
    return Fields(value, where_ + "." + std::string(key), lasting_).elements();
}

std::vector<Fields> Fields::elements() const {
    const Json& json = asJson(json_);
    if (!json.is_array()) fail("expected a list");
    std::vector<Fields> found;
    found.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        std::string where;
        where.reserve(where_.size() + 8);
        where.append(where_).append("[").append(std::to_string(i)).append("]");
        // Each element points into this array. Third element of "times" in the node Frame is
        // reported as "Templates/Kit/Frame.json: Frame.times[2]".
        found.emplace_back(&json[i], std::move(where), lasting_);
    }
    return found;
}

std::vector<std::string> Fields::keys() const {
    std::vector<std::string> found;
    const Json& json = asJson(json_);
    if (json.is_object())
        for (const auto& [key, value] : json.items()) found.push_back(key);
    return found;
}

void Fields::allowOnly(std::initializer_list<std::string_view> allowed) const {
    const Json& json = asJson(json_);
    // The plain-text form has no keys to check, so it passes.
    if (!json.is_object()) return;
    for (const auto& entry : json.items())
        if (std::find(allowed.begin(), allowed.end(), entry.key()) == allowed.end())
            fail("unknown field \"" + entry.key() + "\"");
}

void Fields::fail(std::string_view message) const {
    throw DataError(where_ + ": " + std::string(message));
}

}  // namespace engine
