/*
 * Draws a picture, or a plain colour, over its node's rectangle. Configure and the setters only
 * store state; draw combines it with the node's colour, rectangle and screen matrix each time it
 * runs. The picture is held by pointer and belongs to the world's resources, not to the image.
 */
#include "engine/ui/image.h"

#include "engine/core/error.h"
#include "engine/draw/picture.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <algorithm>

namespace engine {
namespace {

// Maps a text field to a value. A missing key gives the fallback, while a name outside the choices
// fails with a message listing them, so a fallback not among the choices can be had only by
// leaving the key out.
template <typename T>
T choose(const Fields& fields, std::string_view key, T fallback,
         std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto given = fields.optionalText(key);
    if (!given) return fallback;
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == *given) return value;
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    fields.fail("\"" + std::string(key) + "\" must be one of " + names + ", not \"" + *given + "\"");
}

}  // namespace

void Image::configure(const Fields& fields) {
    // The short form, a bare text, names the picture and leaves the other settings as they are.
    if (fields.isText()) {
        configurePicture(fields, fields.asText());
        return;
    }
    fields.allowOnly({"picture", "color", "blend", "fit", "fill", "fillMode"});
    if (const auto name = fields.optionalText("picture")) configurePicture(fields, *name);
    // Set only when the field is present, because setColor also raises coloured_, which lets an
    // image without a picture draw.
    if (fields.has("color")) setColor(fields.color("color", Color::white()));
    blend_ = choose(fields, "blend", Blend::normal, {{"normal", Blend::normal}, {"add", Blend::add}});
    fit_ = choose(fields, "fit", ImageFit::stretch, {{"inside", ImageFit::inside}, {"cover", ImageFit::cover}});
    fillMode_ =
        choose(fields, "fillMode", FillMode::horizontal,
               {{"horizontal", FillMode::horizontal}, {"vertical", FillMode::vertical}, {"radial", FillMode::radial}});
    const float fill = fields.number("fill", 1);
    // Data outside the range is refused, whereas setFill clamps: 1.2 fails here but becomes 1
    // there.
    if (fill < 0 || fill > 1) fields.fail("\"fill\" must lie between 0 and 1");
    fill_ = fill;
}

void Image::configurePicture(const Fields& fields, const std::string& name) {
    picture_ = world().resources().findPicture(name);
    if (!picture_) fields.fail("no picture named \"" + name + "\"");
}

std::optional<Vec2> Image::naturalSize() const {
    if (!picture_) return std::nullopt;
    return picture_->size;
}

void Image::setPicture(std::string_view name) {
    // An empty name takes the picture away; the image then draws only if a colour was set.
    picture_ = name.empty() ? nullptr : &world().resources().picture(name);
}

void Image::setColor(Color color) {
    color_ = color;
    coloured_ = true;
}

void Image::setFill(float amount) {
    fill_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(DrawList& list) const {
    if (!picture_ && !coloured_) return;
    const Color shade = node().worldColor() * color_;
    // Nothing is added to the list when the result would be invisible, whether through the node's
    // alpha, the image's own or an empty fill.
    if (shade.a <= 0 || fill_ <= 0) return;
    const Rect rect = node().rect();
    const Affine toScreen = node().screenMatrix();
    const Texture* texture = picture_ ? picture_->texture : nullptr;
    const Patches patches = layPatches(picture_, rect, fit_);
    // Only a partial fill needs cutting; a full one adds the patches whole.
    if (fill_ < 1) {
        addFilled(list, texture, patches, toScreen, rect, fillMode_, fill_, shade, blend_);
        return;
    }
    for (const Patch& patch : patches) list.textured(texture, patch.uv, toScreen, patch.rect, shade, blend_);
}

}  // namespace engine
