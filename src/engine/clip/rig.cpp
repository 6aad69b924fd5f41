/*
 * Looks up, poses and draws an animator's parts. `restLooks` gives the starting looks,
 * `applyToLook` overwrites single values in them from keys, and `draw` turns the result into
 * pictures on a draw list. `applyToNode` is the counterpart for scene nodes, which take the values
 * directly. Looks and parts share their indices throughout.
 */
#include "engine/clip/rig.h"

#include "engine/draw/picture.h"
#include "engine/scene/node.h"

namespace engine {

std::optional<std::size_t> Rig::findPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return i;
    return std::nullopt;
}

const Skin* Rig::findSkin(std::string_view name) const {
    for (const Skin& skin : skins)
        if (skin.name == name) return &skin;
    return nullptr;
}

std::vector<PartLook> Rig::restLooks(const Skin* skin) const {
    std::vector<PartLook> looks;
    looks.reserve(parts.size());
    for (const Part& part : parts) looks.push_back(part.rest);
    if (skin)
        for (const auto& [part, picture] : skin->pictures) looks[part].picture = picture;
    return looks;
}

// `looks` must hold an entry for each part, in the same order, as `restLooks` returns them.
void Rig::draw(DrawList& list, const std::vector<PartLook>& looks, const Affine& base, Color shade) const {
    struct Placed {
        Affine transform;
        Color color;
        bool shown = false;
    };
    // Sized up front, so pointers to parents stay valid during the walk. A parent always has a
    // lower index and is therefore already placed.
    std::vector<Placed> placed(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const PartLook& look = looks[i];
        const Placed* parent = part.parent ? &placed[*part.parent] : nullptr;
        Placed& here = placed[i];
        here.shown = look.active && (!parent || parent->shown);
        here.transform =
            (parent ? parent->transform : base) * translation(look.pos) * rotation(look.rotation) * scaling(look.scale);
        here.color = (parent ? parent->color : shade) * look.color.withAlpha(look.color.a * look.alpha);
        // Skips only the drawing: a part without a picture still passes its transform and colour
        // on to its children.
        if (!here.shown || !look.picture || here.color.a <= 0) continue;
        const Vec2 size = part.size.value_or(look.picture->size);
        // The pivot lies at the part's origin, so rotation and scale act around it. A size of 100
        // by 40 with pivot {0.5, 0.5} spans {-50, -20} to {50, 20}.
        const Vec2 corner = -part.pivot * size;
        list.picture(*look.picture, here.transform, {corner, corner + size}, here.color, part.blend);
    }
}

// Other values of the look stay as they were, so for the same value the channel applied last wins.
void applyToLook(PartLook& look, Channel channel, const KeyValue& value) {
    switch (channel) {
        case Channel::pos: look.pos = value.vector; break;
        case Channel::x: look.pos.x = value.vector.x; break;
        case Channel::y: look.pos.y = value.vector.x; break;
        case Channel::scale: look.scale = value.vector; break;
        case Channel::rotation: look.rotation = value.vector.x; break;
        case Channel::alpha: look.alpha = value.vector.x; break;
        case Channel::color: look.color = value.color; break;
        case Channel::picture: look.picture = value.picture; break;
        case Channel::active: look.active = value.flag; break;
    }
}

void applyToNode(Node& node, Channel channel, const KeyValue& value) {
    // Keys are in design pixels: with a unit of 100, an `x` key of 50 sets 0.5. Scale, rotation
    // and alpha are not converted.
    const float unit = node.unit();
    switch (channel) {
        case Channel::pos: node.setPosition(value.vector / unit); break;
        case Channel::x: node.setX(value.vector.x / unit); break;
        case Channel::y: node.setY(value.vector.x / unit); break;
        case Channel::scale: node.setScale(value.vector); break;
        case Channel::rotation: node.setRotation(value.vector.x); break;
        case Channel::alpha: node.setAlpha(value.vector.x); break;
        case Channel::color: node.setTint(value.color); break;
        case Channel::active: node.setActive(value.flag); break;
        case Channel::picture: break;  // refused when the clip is read: a node has no picture of its own
    }
}

}  // namespace engine
