/*
 * Builds a reward's picture name from its item number and puts that picture on a node.
 */
#include "ui/award_picture.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "ui/base_ui_animation.h"

namespace ui {

std::string awardPicture(int item) {
    return std::string(BaseUIAnimation::awardPicturePrefix) + std::to_string(item);
}

void showAwardPicture(engine::Node* node, int item, std::string_view what) {
    if (!node) return;
    auto* image = node->get<engine::Image>();
    const std::string picture = awardPicture(item);
    // A node without an `Image` counts as unknown too: it is logged and hidden like one whose
    // picture is missing.
    const bool known = image && engine::world().resources().findPicture(picture);
    if (known)
        image->setPicture(picture);
    else
        engine::log::error("{}: no picture {} for a reward", what, picture);
    // Also shows a node again that an earlier unknown item had hidden.
    node->setActive(known);
}

}  // namespace ui
