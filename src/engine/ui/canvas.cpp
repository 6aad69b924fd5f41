/*
 * Fits a root node to the screen. Awake marks the root as screen space and fits it, and fit runs
 * again on late updates, on a change of match and through fitAll, so it sets the whole placement
 * afresh on every run.
 */
#include "engine/ui/canvas.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float designWidth = 720;

}  // namespace

void Canvas::configure(const Fields& fields) {
    fields.allowOnly({"match"});
    const std::string match = fields.text("match");
    if (match != "" && match != "width") fields.fail("\"match\" must be \"width\"");
    match_ = match == "width" ? Match::width : Match::screen;
}

void Canvas::awake() {
    // On a node with a parent nothing is marked, and fit returns early as well, so the component
    // has no effect there.
    if (node().parent()) {
        log::error("{}: a Canvas belongs on a root", node().path());
        return;
    }
    node().setScreenSpace(true);
    fit();
}

void Canvas::setMatch(Match match) {
    match_ = match;
    fit();
}

void Canvas::fit() {
    Node& root = node();
    if (root.parent() || !World::exists()) return;
    const Vec2 screen = world().screenDesignSize();
    // Matching the width on a screen 1080 wide gives a scale of 1.5 and a size 720 wide; size
    // times scale is the screen again.
    const float scale = match_ == Match::width ? screen.x / designWidth : 1.0f;
    const Vec2 size = screen / scale;
    root.setStretch(false, false);
    root.setRotation(0);
    root.setScale(scale);
    root.setSize(size);
    // The rectangle lies around the pivot; this puts its middle on the middle of the screen.
    root.setPosition((root.pivot() - Vec2(0.5f, 0.5f)) * size * scale);
}

void Canvas::fitAll() {
    for (const auto& root : world().roots())
        if (root->screenSpace() && root->activeSelf())
            if (Canvas* canvas = root->get<Canvas>()) canvas->fit();
}

}  // namespace engine
