/*
 * The key is read and checked in configure and applied to the node's text in awake; an empty key
 * fails the configuration.
 */
#include "ads/house_words.h"

#include "engine/scene/fields.h"
#include "foundation/language.h"

namespace ads {

void HouseWords::configure(const engine::Fields& fields) {
    fields.allowOnly({"key"});
    key_ = fields.text("key");
    if (key_.empty()) fields.fail("\"key\" must name a text of the Language table");
}

void HouseWords::awake() {
    foundation::SetLanguageText(node(), key_);
}

}  // namespace ads
