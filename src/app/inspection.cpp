/*
 * Answers the test driver by reading the live node tree. The widget questions share one walk over
 * active nodes, one test of what takes the pointer, and one path from a node's own rect through
 * its screen matrix to game pixels. The same walk looks for buttons still acting on a click.
 * Nothing is kept between calls, so an answer holds only for the moment it was asked. Requests
 * that cannot be met throw engine::Error with the name or file in the message.
 */
#include "app/inspection.h"

#include "ads/looogo.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/render/frame_view.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/raycast.h"
#include "engine/world.h"
#include "foundation/scene_manager.h"
#include "ui/btn_animation_base.h"
#include "ui/enum_ui_type.h"
#include "ui/ui.h"
#include "ui/ui_manager.h"
#include "ui/ui_panel_type.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Compares whole path segments: "Buy" matches "Store/Buy" but not "Store/ReBuy", where the
// character before the suffix is "e" and not "/". The size test comes first so that the index of
// that character cannot wrap below zero.
bool pathEndsWith(const engine::Node& node, std::string_view name) {
    const std::string path = node.path();
    return path == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

/// Every active node of the world, in tree order.
void eachActiveNode(engine::World& world, const std::function<void(engine::Node&)>& visit) {
    // A std::function, because the lambda has to call itself by name.
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        // Returning here skips the children too, so nothing below a hidden or dying node is
        // visited, even if its own flag is active.
        if (!node.activeSelf() || node.destroying()) return;
        visit(node);
        for (const auto& child : node.children()) walk(*child);
    };
    for (const auto& root : world.roots()) walk(*root);
}

bool takesPointer(const engine::Node& node) {
    return !engine::handlersOf(node).empty();
}

// The upright box around the node as it appears on screen. All four corners are mapped, since
// under rotation any of them can be the extreme one: a 100 by 100 square turned by 45 degrees
// gives a box about 141 wide.
engine::Rect screenRect(const engine::Node& node) {
    const engine::Affine toScreen = node.screenMatrix();
    const engine::Rect own = node.rect();
    // Starts inside out, so the first corner replaces both ends.
    engine::Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const engine::Vec2 corner :
         {own.min, own.max, engine::Vec2{own.min.x, own.max.y}, engine::Vec2{own.max.x, own.min.y}}) {
        const engine::Vec2 at = engine::apply(toScreen, corner);
        bounds.min = glm::min(bounds.min, at);
        bounds.max = glm::max(bounds.max, at);
    }
    return bounds;
}

// Screen y grows upwards and pixel y downwards, hence the top left pixel comes from min.x with
// max.y. The size is rounded from the unrounded difference: edges at 10.4 and 20.6 give x 10 and
// width 10, not the 11 that rounded edges would give.
Json pixelRect(engine::World& world, const engine::Node& node) {
    const engine::Rect screen = screenRect(node);
    const engine::Vec2 topLeft = world.screenToPixel({screen.min.x, screen.max.y});
    const engine::Vec2 bottomRight = world.screenToPixel({screen.max.x, screen.min.y});
    return Json::array({std::lround(topLeft.x), std::lround(topLeft.y), std::lround(bottomRight.x - topLeft.x),
                        std::lround(bottomRight.y - topLeft.y)});
}

const engine::Text* firstText(const engine::Node& node) {
    if (!node.activeInHierarchy()) return nullptr;
    return node.getInChildren<engine::Text>();
}

}  // namespace

bool settled(engine::World& world) {
    // The logo, start and loading scenes only ever lead on to another.
    const std::string& scene = world.sceneName();
    const bool passingThrough = scene == foundation::SceneManager::startScene ||
                                scene == foundation::SceneManager::loadingScene || scene == ads::Looogo::sceneName;
    // Checked before the walk, so buttons are only looked at in a scene that is there to stay and
    // has started.
    if (passingThrough || world.sceneChangePending() || world.startsPending()) return false;
    // A button that was clicked acts once it has sprung back to its size.
    bool acting = false;
    eachActiveNode(world, [&acting](engine::Node& node) {
        if (const auto* button = node.get<ui::BtnAnimationBase>(); button && button->acting()) acting = true;
    });
    return !acting;
}

// Several widgets may end in the same name. The first one in tree order whose middle the raycast
// reaches wins, and covered ones before it are passed over. The error names what covers the first
// match, and only when no match was reachable.
engine::Vec2 tapTarget(engine::World& world, std::string_view name) {
    std::string covered;
    engine::Vec2 found{0, 0};
    bool hit = false;
    eachActiveNode(world, [&](engine::Node& node) {
        if (hit || !node.underCanvas() || !takesPointer(node) || !pathEndsWith(node, name)) return;
        const engine::Vec2 middle = screenRect(node).centre();
        engine::Node* top = engine::raycast(middle);
        // A child on top, such as a button's label, still counts as the widget itself.
        if (top && (top == &node || node.isAncestorOf(*top))) {
            // The raycast works in screen units, so the point is turned into pixels only for the
            // answer.
            found = world.screenToPixel(middle);
            hit = true;
        } else if (covered.empty()) {
            covered = top ? top->path() : "nothing that takes the pointer";
        }
    });
    if (hit) return found;
    if (!covered.empty()) throw engine::Error(std::string(name) + " is covered by " + covered);
    throw engine::Error("no visible widget " + std::string(name));
}

std::string describeState(engine::World& world) {
    Json state;
    state["scene"] = world.sceneName();
    state["panels"] = Json::array();
    for (const ui::UIPanelType type : ui::UI::Instance().openTypes())
        state["panels"].push_back(ui::panelTypeName(type));
    state["errors"] = engine::log::errors();
    return state.dump();
}

std::string describeWidgets(engine::World& world) {
    Json widgets = Json::array();
    eachActiveNode(world, [&](engine::Node& node) {
        // A node is listed for taking the pointer or for its own text. A button borrows the first
        // text below it, so one label can appear twice: under the button's path and under the
        // text's own.
        const auto* text = node.get<engine::Text>();
        if (!takesPointer(node) && !text) return;
        if (!node.underCanvas()) return;
        const engine::Text* shown = text ? text : firstText(node);
        widgets.push_back(
            {{"path", node.path()}, {"text", shown ? shown->text() : ""}, {"rect", pixelRect(world, node)}});
    });
    return widgets.dump();
}

void openByType(std::string_view type) {
    // Panel names are tried first, so a name known to both enums opens the panel.
    if (const auto panel = ui::parsePanelType(type)) {
        ui::UI::Instance().OpenPanel(*panel);
    } else if (const auto window = ui::parseWindowType(type)) {
        ui::UIManager::Instance().OpenUI(*window);
    } else {
        throw engine::Error("no panel or window type " + std::string(type));
    }
}

// Renders into a memory target made for this one picture, at the world's pixel size, so it works
// without a window.
void shoot(engine::World& world, const std::filesystem::path& file) {
    const engine::Vec2 pixels = world.screenPixels();
    auto renderer = engine::Renderer::inMemory(int(pixels.x), int(pixels.y));
    engine::DrawList list;
    world.collectDrawing(list);
    renderer->draw(list, engine::FrameView::of(world));
    if (!engine::savePng(renderer->capture(), file)) throw engine::Error("cannot write " + file.string());
}

}  // namespace app
