/*
 * Turns the data of one `Animator` into an `AnimatorData` whose names are resolved.
 * `readAnimatorData` makes a `Reader` for a single use; it fills `data_` section by section and
 * moves it out at the end. Parts come first, then skins, then clips, because each section looks
 * names up in the ones before it and stores indices or pointers in their place. Only a clip's
 * `next` has to wait until the whole list of clips is there. The helpers for keys, channels and
 * events report bad input through `fail` on the element where they met it, and count on that call
 * not returning.
 */
#include "engine/clip/animator_data.h"

#include "engine/clip/track.h"
#include "engine/core/error.h"
#include "engine/draw/picture.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The cast is unchecked: it holds only while `Fields::json()` points at an `ordered_json`, the
// same type as `Json` here.
const Json& jsonOf(const Fields& fields) {
    return *static_cast<const Json*>(fields.json());
}

constexpr std::array<std::pair<std::string_view, Channel>, 9> channelNames{{
    {"pos", Channel::pos},
    {"x", Channel::x},
    {"y", Channel::y},
    {"scale", Channel::scale},
    {"rotation", Channel::rotation},
    {"alpha", Channel::alpha},
    {"color", Channel::color},
    {"picture", Channel::picture},
    {"active", Channel::active},
}};

// The names are matched exactly, case included. A new channel needs an entry in `channelNames`, a
// case in `KeyReader::read`, and one in both `applyToLook` and `applyToNode`.
Channel parseChannel(const Fields& where, std::string_view name) {
    for (const auto& [known, channel] : channelNames)
        if (known == name) return channel;
    where.fail("unknown channel \"" + std::string(name) +
               "\" (pos, x, y, scale, rotation, alpha, color, picture, "
               "active)");
}

const Picture* findPicture(const Fields& where, const Resources& resources, const std::string& name) {
    const Picture* picture = resources.findPicture(name);
    if (!picture) where.fail("no picture named \"" + name + "\"");
    return picture;
}

/// Reads the value of one key for its channel.
class KeyReader {
public:
    KeyReader(const Resources& resources, Channel channel) : resources_(resources), channel_(channel) {}

    // Fills only the member that the channel uses and leaves the others at their defaults. A `y`
    // key of 40 gives `vector` {40, 0}: single numbers go into `vector.x`, whichever property they
    // move.
    KeyValue read(const Fields& where, const Json& json) const {
        KeyValue value;
        switch (channel_) {
            case Channel::pos: value.vector = pair(where, json, false); break;
            case Channel::scale: value.vector = pair(where, json, true); break;
            case Channel::x:
            case Channel::y:
            case Channel::rotation:
            case Channel::alpha: value.vector.x = number(where, json); break;
            case Channel::color: value.color = color(where, json); break;
            case Channel::picture:
                if (!json.is_null() && !json.is_string()) where.fail("a picture key is a picture's name or null");
                // Null is a value here, not an omission: from that key on the part has no picture,
                // and `Rig::draw` passes over it.
                value.picture = json.is_null() ? nullptr : findPicture(where, resources_, json.get<std::string>());
                break;
            case Channel::active:
                if (!json.is_boolean()) where.fail("an active key is true or false");
                value.flag = json.get<bool>();
                break;
        }
        return value;
    }

private:
    static float number(const Fields& where, const Json& json) {
        if (!json.is_number()) where.fail("the value must be a number, not " + json.dump());
        return json.get<float>();
    }
    // `numberForBoth` lets a scale be written as one number, so 2 reads as {2, 2}. For `pos` a
    // lone number is refused, since it would not say which axis it means.
    static Vec2 pair(const Fields& where, const Json& json, bool numberForBoth) {
        if (numberForBoth && json.is_number()) return {json.get<float>(), json.get<float>()};
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
            where.fail(std::string("the value must be ") + (numberForBoth ? "a number or " : "") + "[x, y], not " +
                       json.dump());
        return {json[0].get<float>(), json[1].get<float>()};
    }
    static Color color(const Fields& where, const Json& json) {
        if (!json.is_string()) where.fail("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
        // The parser knows only the text, so its error is raised again through `where`, which adds
        // the place in the data. `readKey` does the same for eases.
        try {
            return Color::parse(json.get<std::string>());
        } catch (const Error& error) {
            where.fail(error.what());
        }
    }

    const Resources& resources_;
    Channel channel_;
};

// Without a third element the key keeps the default ease of `Key`. The ease shapes the way into
// this key from the one before, so on a channel's first key it has no effect.
Key readKey(const Fields& where, const KeyReader& reader) {
    const Json& json = jsonOf(where);
    if (!json.is_array() || json.size() < 2 || json.size() > 3 || !json[0].is_number())
        where.fail("a key is [time, value] or [time, value, ease]");
    Key key;
    key.time = json[0].get<float>();
    if (key.time < 0) where.fail("a key's time cannot be negative");
    key.value = reader.read(where, json[1]);
    if (json.size() == 3) {
        if (!json[2].is_string()) where.fail("an ease is named by a text");
        try {
            key.ease = parseEase(json[2].get<std::string>());
        } catch (const Error& error) {
            where.fail(error.what());
        }
    }
    return key;
}

std::vector<Key> readKeys(const Fields& where, const Resources& resources, Channel channel) {
    const KeyReader reader(resources, channel);
    std::vector<Key> keys;
    for (const Fields& element : where.elements()) {
        keys.push_back(readKey(element, reader));
        // `ChannelKeys::sample` does a binary search, which needs this order. Equal times are
        // allowed and make a jump: with keys at 0, 0.5 and 0.5, the value eases towards the second
        // key and takes the third one's value at 0.5.
        if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time)
            element.fail("keys must be in time order");
    }
    // `sample` and `readClip` take the first or last key without checking that there is one.
    if (keys.empty()) where.fail("a channel needs at least one key");
    return keys;
}

class Reader {
public:
    Reader(const Fields& fields, const Resources& resources) : fields_(fields), resources_(resources) {}

    // The order of the calls matters: skins and clip targets look up parts, and `play` and `skin`
    // can be checked only once the clips and skins are in. Call it once per `Reader`, as it leaves
    // `data_` moved from.
    AnimatorData read() {
        fields_.allowOnly({"parts", "skins", "clips", "play", "skin", "speed"});
        for (const Fields& part : fields_.list("parts")) readPart(part);
        if (fields_.has("skins")) readSkins(fields_.child("skins"));
        if (fields_.has("clips")) readClips(fields_.child("clips"));
        data_.play = fields_.optionalText("play");
        if (data_.play && !data_.findClip(*data_.play)) fields_.fail("\"play\" names no clip \"" + *data_.play + "\"");
        data_.skin = fields_.text("skin");
        if (!data_.skin.empty() && !data_.rig.findSkin(data_.skin))
            fields_.fail("\"skin\" names no skin \"" + data_.skin + "\"");
        data_.speed = fields_.number("speed", 1);
        if (data_.speed < 0) fields_.fail("\"speed\" cannot be negative");
        // Moving the vector of clips hands over its storage, so the clips stay at their addresses
        // and the `following` pointers between them remain valid. The move is spelled out because
        // `data_` is a member and cannot be copied.
        return std::move(data_);
    }

private:
    void readPart(const Fields& fields) {
        fields.allowOnly(
            {"name", "picture", "parent", "pos", "scale", "rotation", "alpha", "color", "size", "pivot", "blend"});
        Part part;
        part.name = fields.text("name");
        if (part.name.empty()) fields.fail("a part needs a \"name\"");
        if (data_.rig.findPart(part.name)) fields.fail("two parts are named \"" + part.name + "\"");
        if (const auto parent = fields.optionalText("parent")) {
            // The part itself is added only at the end of this method, so the lookup finds earlier
            // parts alone. A part can thus be neither its own parent nor part of a cycle, and
            // `Rig::draw` can place parents before children in one walk.
            part.parent = data_.rig.findPart(*parent);
            if (!part.parent) fields.fail("\"parent\" names no earlier part \"" + *parent + "\"");
        }
        if (const auto picture = fields.optionalText("picture"))
            part.rest.picture = findPicture(fields, resources_, *picture);
        part.rest.pos = fields.vec2("pos", {0, 0});
        part.rest.scale = fields.vec2("scale", {1, 1});
        part.rest.rotation = fields.number("rotation", 0);
        part.rest.alpha = fields.number("alpha", 1);
        part.rest.color = fields.color("color", Color::white());
        // Left unset when absent, so that drawing takes the size of whichever picture the part
        // shows at that moment, even after a skin or a key has swapped it.
        if (fields.has("size")) part.size = fields.vec2("size", {0, 0});
        part.pivot = fields.vec2("pivot", {0.5f, 0.5f});
        const std::string blend = fields.text("blend", "normal");
        if (blend != "normal" && blend != "add") fields.fail("\"blend\" must be \"normal\" or \"add\"");
        part.blend = blend == "add" ? Blend::add : Blend::normal;
        data_.rig.parts.push_back(std::move(part));
    }

    void readSkins(const Fields& skins) {
        for (const std::string& name : skins.keys()) {
            const Fields fields = skins.child(name);
            if (!fields.isObject()) fields.fail("a skin maps parts to pictures");
            Skin skin{.name = name, .pictures = {}};
            // A skin may name just some of the parts; `restLooks` leaves the others with their own
            // pictures.
            for (const std::string& partName : fields.keys()) {
                const auto part = data_.rig.findPart(partName);
                if (!part) fields.fail("unknown part \"" + partName + "\"");
                skin.pictures.emplace_back(*part, findPicture(fields, resources_, fields.text(partName)));
            }
            data_.rig.skins.push_back(std::move(skin));
        }
    }

    void readClips(const Fields& clips) {
        if (!clips.isObject()) clips.fail("\"clips\" maps names to clips");
        for (const std::string& name : clips.keys()) data_.clips.push_back(readClip(clips.child(name), name));
        // Needs a loop of its own: `next` may name a later clip or the clip itself, and
        // `push_back` can move the clips, which would leave pointers taken during the first loop
        // dangling.
        for (Clip& clip : data_.clips) {
            if (!clip.next) continue;
            clip.following = data_.findClip(*clip.next);
            if (!clip.following) clips.child(clip.name).fail("\"next\" names no clip \"" + *clip.next + "\"");
        }
    }

    Clip readClip(const Fields& fields, const std::string& name) {
        fields.allowOnly({"length", "loop", "next", "events", "keys"});
        Clip clip;
        clip.name = name;
        clip.loop = fields.flag("loop", false);
        clip.next = fields.optionalText("next");
        for (const Fields& event : fields.list("events")) clip.events.push_back(readEvent(event));
        // Tracks walk the events with an index that only moves forward, so they must be in time
        // order. The stable sort keeps events at the same time in the order in which they were
        // written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEventKey& a, const ClipEventKey& b) { return a.time < b.time; });
        if (fields.has("keys")) readTargets(fields.child("keys"), clip);
        // The last key or event sets the default length and the least one allowed. With keys up to
        // 0.5 and an event at 0.8, the length is 0.8 if not given, 1.2 is accepted and 0.6 is
        // refused.
        float last = 0;
        for (const ChannelKeys& channel : clip.channels) last = std::max(last, channel.keys.back().time);
        for (const ClipEventKey& event : clip.events) last = std::max(last, event.time);
        clip.length = fields.number("length", last);
        if (clip.length < last) fields.fail("a key or an event lies past the clip's \"length\"");
        // A loop of no length would use up none of the step's time, so `Track::runCurrent` would
        // go round until its pass limit.
        if (clip.loop && clip.length <= 0) fields.fail("a looping clip needs a \"length\" above 0");
        return clip;
    }

    static ClipEventKey readEvent(const Fields& where) {
        const Json& json = jsonOf(where);
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_string())
            where.fail("an event is [time, \"name\"]");
        ClipEventKey event{json[0].get<float>(), json[1].get<std::string>()};
        if (event.time < 0) where.fail("an event's time cannot be negative");
        // `Track` raises these two names itself, so a listener could not tell an event from data
        // with the same name from the real end of a clip.
        if (event.name == completeEvent || event.name == endEvent)
            where.fail("\"" + event.name + "\" is raised by the animator itself");
        return event;
    }

    void readTargets(const Fields& keys, Clip& clip) {
        if (!keys.isObject()) keys.fail("\"keys\" maps parts and nodes to their channels");
        for (const std::string& targetName : keys.keys()) {
            const Fields channels = keys.child(targetName);
            if (!channels.isObject()) channels.fail("a target maps channels to keys");
            const Target target = readTarget(keys, targetName);
            for (const std::string& channelName : channels.keys()) {
                const Fields where = channels.child(channelName);
                ChannelKeys keyed;
                keyed.target = target;
                keyed.channel = parseChannel(where, channelName);
                if (target.node && keyed.channel == Channel::picture)
                    where.fail("a node has no picture of its own to key; key a part instead");
                keyed.keys = readKeys(where, resources_, keyed.channel);
                clip.channels.push_back(std::move(keyed));
            }
        }
    }

    // A leading slash marks a node: "/lid" is stored as the path "lid", and "/" as "", the
    // animator's own node. A path used by several clips gets one entry in `nodePaths`, so the same
    // node has the same index in all of them.
    Target readTarget(const Fields& where, const std::string& name) {
        if (name.starts_with('/')) {
            const std::string path = name.substr(1);
            auto& paths = data_.nodePaths;
            const auto found = std::find(paths.begin(), paths.end(), path);
            if (found != paths.end()) return {true, std::size_t(found - paths.begin())};
            paths.push_back(path);
            return {true, paths.size() - 1};
        }
        const auto part = data_.rig.findPart(name);
        if (!part) where.fail("unknown part \"" + name + "\"");
        return {false, *part};
    }

    const Fields& fields_;
    const Resources& resources_;
    AnimatorData data_;
};

}  // namespace

// The pointer leads into `clips` and holds only as long as that vector is not changed.
const Clip* AnimatorData::findClip(std::string_view name) const {
    for (const Clip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

AnimatorData readAnimatorData(const Fields& fields, const Resources& resources) {
    return Reader(fields, resources).read();
}

}  // namespace engine
