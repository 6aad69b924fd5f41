#include "session/bg_frozen.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/language.h"

namespace session {
namespace {

// Entry 0 of the shared text colours for the face and the outline.
constexpr int remarkColour = 0;
constexpr float remarkOutline = 0.16f;

}  // namespace

void BgFrozen::configure(const engine::Fields& fields) {
    fields.allowOnly({"PANDASKILLREMARK"});
    PANDASKILLREMARK = fields.text("PANDASKILLREMARK", PANDASKILLREMARK);
}

void BgFrozen::start() {
    engine::Ref<engine::Text> label;
    if (const engine::Node* held = node().find(PANDASKILLREMARK))
        if (engine::Text* text = held->get<engine::Text>()) label = engine::Ref<engine::Text>(*text);
    // A missing label is logged by the text step itself, with the key.
    foundation::SetLanguageFont(label, remarkColour, remarkColour, remarkOutline, remarkKey);
}

}  // namespace session
