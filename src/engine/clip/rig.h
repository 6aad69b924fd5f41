#pragma once
/// The parts that an animator draws: pictures in a tree of their own, each with rest values that a clip's keys
/// replace, and skins that swap the parts' pictures. Parts are posed and drawn only when a frame is drawn.
#include "engine/clip/clip.h"
#include "engine/draw/draw_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// The values of a part that channels move.
struct PartLook {
    Vec2 pos{0, 0};  // design pixels in the parent part's space
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    Color color;
    const Picture* picture = nullptr;
    bool active = true;
};

struct Part {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier part
    PartLook rest;
    std::optional<Vec2> size;  // the picture's own size when not given
    Vec2 pivot{0.5f, 0.5f};
    Blend blend = Blend::normal;
};

struct Skin {
    std::string name;
    std::vector<std::pair<std::size_t, const Picture*>> pictures;  // part index, its picture in this skin
};

struct Rig {
    std::vector<Part> parts;  // back to front
    std::vector<Skin> skins;

    std::optional<std::size_t> findPart(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    /// Every part at rest, with the skin's pictures (none for the default look).
    std::vector<PartLook> restLooks(const Skin* skin) const;
    /// Draws the posed parts below `base` (the animator node's screen matrix), tinted by `shade`.
    void draw(DrawList& list, const std::vector<PartLook>& looks, const Affine& base, Color shade) const;
};

/// Puts a key's value into a part's look.
void applyToLook(PartLook& look, Channel channel, const KeyValue& value);
/// Puts a key's value into a node: positions are design pixels, whatever the node's units.
void applyToNode(Node& node, Channel channel, const KeyValue& value);

}  // namespace engine
