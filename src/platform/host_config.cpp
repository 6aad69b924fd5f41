/*
 * Turns the host file's JSON into a HostConfig, strictly: unknown keys and wrong types throw an
 * error naming the file and the key. Parsing first registers a handler for each known key, then
 * walks the JSON and lets the handlers write into the config. Keys that are absent leave the
 * defaults alone. Loading adds the file access around this and applies the developer override
 * last.
 */
#include "platform/host_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/error.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

/// Reads the members of one JSON object into fields, refusing keys that it does not know.
class ObjectReader {
public:
    ObjectReader(std::string_view fileName, std::string path) : fileName_(fileName), path_(std::move(path)) {}

    // Only registers the key; the field is written later, during read(). The handler holds a
    // reference to the field and a pointer to this reader, so both must stay alive and in place
    // until read() returns.
    void text(const char* key, std::string& field) {
        fields_[key] = [this, &field](const Json& value, const std::string& where) {
            if (!value.is_string()) fail(where, "a text");
            field = value.get<std::string>();
        };
    }
    void flag(const char* key, bool& field) {
        fields_[key] = [this, &field](const Json& value, const std::string& where) {
            if (!value.is_boolean()) fail(where, "true or false");
            field = value.get<bool>();
        };
    }
    // Registers a nested object. Its reader is built only when the key is met, with the key's full
    // path, so that errors inside it name the whole way down.
    void object(const char* key, std::function<void(ObjectReader&)> describe) {
        fields_[key] = [this, describe = std::move(describe)](const Json& value, const std::string& where) {
            ObjectReader inner(fileName_, where);
            describe(inner);
            inner.read(value);
        };
    }

    void read(const Json& object) const {
        // The root has an empty path and so no key to name, which is why it gets its own message.
        if (!object.is_object() && path_.empty()) {
            throw engine::DataError(fmt::format("{}: must hold one JSON object", fileName_));
        }
        if (!object.is_object()) fail(path_, "an object");
        // Members are handled in file order, and the first bad one throws. Fields set before it
        // keep their new values, but parse() fills a local config that is then lost with the
        // exception.
        for (const auto& [key, value] : object.items()) {
            // For the key "banner" inside "adFill" this gives "adFill.banner"; at the root it is
            // the key alone.
            const auto where = path_.empty() ? key : path_ + "." + key;
            const auto field = fields_.find(key);
            if (field == fields_.end()) {
                throw engine::DataError(fmt::format("{}: unknown key \"{}\"", fileName_, where));
            }
            field->second(value, where);
        }
    }

private:
    // Never returns, so the handlers can convert the value right after their type check. The
    // message states the key and the expected type, not the value found.
    [[noreturn]] void fail(const std::string& where, std::string_view expected) const {
        throw engine::DataError(fmt::format("{}: \"{}\" must be {}", fileName_, where, expected));
    }

    std::string fileName_;
    std::string path_;
    // Maps each known key to the handler that checks and stores its value; the handler's second
    // argument is the dotted path for errors.
    std::map<std::string, std::function<void(const Json&, const std::string&)>, std::less<>> fields_;
};

// The match is exact, so "android" in lower case is an error. An empty name, which is also what a
// missing key leaves, means Android.
PlatformId readPlatform(const std::string& name, std::string_view fileName) {
    if (name.empty() || name == platformName(PlatformId::Android)) return PlatformId::Android;
    if (name == platformName(PlatformId::Desktop)) return PlatformId::Desktop;
    throw engine::DataError(
        fmt::format("{}: \"platform\" must be \"Android\", \"Desktop\" or empty, not \"{}\"", fileName, name));
}

}  // namespace

std::string_view platformName(PlatformId platform) {
    switch (platform) {
        case PlatformId::Android: return "Android";
        case PlatformId::Desktop: return "Desktop";
    }
    // Reached only by a value outside the enum.
    return "Android";
}

HostConfig HostConfig::parse(std::string_view text, std::string_view fileName) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Translates the library's exception, so that callers handle a single error type for a bad
        // file.
        throw engine::DataError(fmt::format("{}: not valid JSON: {}", fileName, error.what()));
    }

    HostConfig config;
    // Held as text first, because the name is checked and converted only after the whole object
    // has been read.
    std::string platform;
    ObjectReader root(fileName, "");
    root.text("platform", platform);
    root.flag("online", config.online);
    root.object("addresses", [&config](ObjectReader& reader) {
        auto& a = config.addresses;
        reader.text("data", a.data);
        reader.text("timeService", a.timeService);
        reader.text("updateCheck", a.updateCheck);
        reader.text("promotionList", a.promotionList);
        reader.text("developerPage", a.developerPage);
        reader.text("storePage", a.storePage);
        reader.text("socialPage", a.socialPage);
        reader.text("privacyPage", a.privacyPage);
        reader.text("termsPage", a.termsPage);
    });
    root.object("adIds", [&config](ObjectReader& reader) {
        auto& ids = config.adIds;
        reader.text("banner", ids.banner);
        reader.text("interstitial", ids.interstitial);
        reader.text("startInterstitial", ids.startInterstitial);
        reader.text("rewarded", ids.rewarded);
        reader.text("native", ids.native);
    });
    root.object("adFill", [&config](ObjectReader& reader) {
        reader.flag("banner", config.adFill.banner);
        reader.flag("interstitial", config.adFill.interstitial);
        reader.flag("native", config.adFill.native);
    });
    root.text("developerWord", config.developerWord);
    // Must follow all the registrations above: a key registered later would be refused as unknown.
    root.read(json);

    config.platform = readPlatform(platform, fileName);
    return config;
}

HostConfig HostConfig::load(const std::filesystem::path& file, bool developer) {
    std::error_code error;
    HostConfig config;
    // Without a file the defaults are returned as they are. An empty file is different: its text
    // is not valid JSON, so parse() throws.
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) throw engine::DataError(fmt::format("{}: cannot be read", file.string()));
        config = parse(text.str(), file.string());
    }
    // Applied after parsing, so it wins over the file's platform, yet a wrong platform name in the
    // file still throws.
    if (developer) config.platform = PlatformId::Desktop;
    return config;
}

}  // namespace platform
