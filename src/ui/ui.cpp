/*
 * Keeps the open panels as a stack of references, the front one last, and moves the shared mask
 * along with it. Init() reads the panel list into a table of templates, from which GetPanel()
 * makes a panel unless a cached one can be reused. The public open and close calls pass exceptions
 * to recover(), while openPanel() and closeFront() do the work. Stale entries are pruned before
 * the stack is used, since a panel's object can go away without being closed here. A queued type
 * counts as open in nothingOpen(), which keeps the mask up between two panels.
 */
#include "ui/ui.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/world.h"
#include "ui/base_panel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace ui {
namespace {

using Json = nlohmann::json;

constexpr const char* canvasName = "Canvas";
constexpr const char* maskName = "Mask";
constexpr float maskFadeIn = 0.2f;

/// A panel that can be shown: alive, not being destroyed, not on its way out.
bool usable(const engine::Ref<BasePanel>& panel) {
    const BasePanel* held = panel.get();
    return held && !held->node().destroying() && !held->leaving();
}

// The whole list is parsed before any row is stored, so one unknown type or missing field rejects
// all of it. The last two arguments of parse make it throw on bad JSON and skip comments in the
// text.
std::vector<UIPanelInfo> readPanelList(const std::string& text) {
    const Json root = Json::parse(text, nullptr, true, true);
    std::vector<UIPanelInfo> rows;
    for (const Json& row : root.at("infoList")) {
        UIPanelInfo info{.panelTypeString = row.at("panelTypeString").get<std::string>(),
                         .path = row.at("path").get<std::string>()};
        const auto type = parsePanelType(info.panelTypeString);
        if (!type) throw engine::DataError(fmt::format("no panel type is called \"{}\"", info.panelTypeString));
        info.panelType = *type;
        rows.push_back(std::move(info));
    }
    return rows;
}

}  // namespace

void UI::Init() {
    const std::string text = engine::world().resources().readText(panelListPath);
    try {
        // emplace keeps the first row when a type appears twice.
        for (UIPanelInfo& info : readPanelList(text)) panelPathDict.emplace(info.panelType, std::move(info.path));
    } catch (const std::exception& error) {
        throw engine::DataError(fmt::format("{}: {}", panelListPath, error.what()));
    }
}

void UI::OpenPanel(UIPanelType panelType, const std::vector<UIPanelType>& list) {
    try {
        openPanel(panelType, list);
    } catch (const std::exception& error) {
        recover("OpenPanel error :", error);
    }
}

void UI::openPanel(UIPanelType panelType, const std::vector<UIPanelType>& list) {
    prune();
    showMask();
    if (!panelStack.empty()) {
        BasePanel& top = *panelStack.back();
        // The type is already in front: the stack stays as it is and list is not queued.
        if (top.GetUIPanelType() == panelType) return;
        top.OnPauseBase();
    }
    BasePanel& panel = GetPanel(panelType);
    // The panel joins the stack after its entry has run, so if OnEnterBase throws, neither the
    // queue nor the stack has grown.
    panel.OnEnterBase(panelType);
    listType.insert(listType.end(), list.begin(), list.end());
    panelStack.emplace_back(panel);
}

void UI::ClosePanel(bool isShowExit, bool clearAllUI) {
    try {
        closeFront(isShowExit, clearAllUI);
    } catch (const std::exception& error) {
        recover("ClosePanel error :", error);
    }
}

void UI::ClosePanel(BasePanel& panel, bool isShowExit, bool clearAllUI) {
    try {
        // Pruned first, so that the last entry is a usable panel when this one's position is
        // judged.
        prune();
        const auto found = std::find(panelStack.begin(), panelStack.end(), &panel);
        if (found == panelStack.end()) return;
        if (found + 1 == panelStack.end()) {
            closeFront(isShowExit, clearAllUI);
        } else {
            panelStack.erase(found);
            leaveFromBelow(panel, isShowExit);
        }
    } catch (const std::exception& error) {
        recover("ClosePanel error :", error);
    }
}

void UI::closeFront(bool isShowExit, bool clearAllUI) {
    prune();
    if (panelStack.empty()) return;
    BasePanel& popped = *panelStack.back();
    panelStack.pop_back();
    // Set before the exit runs, so that GetPanel() won't reuse the panel while it slides out.
    // Popping dropped the stack's reference, not the panel, so popped still refers to it.
    popped.leaving_ = true;
    popped.setInput(false);
    // The panel is off the stack by now, so nothingOpen() tells it whether it was the last one
    // with no follow-up queued.
    popped.OnExitBase(isShowExit, nothingOpen());
    if (clearAllUI) return;
    prune();
    if (!panelStack.empty()) {
        panelStack.back()->OnResumeBase();
    } else if (!listType.empty()) {
        const UIPanelType next = listType.front();
        // The type stays queued while it opens, which keeps nothingOpen() false. Opening may
        // change the queue, so the entry is looked up again; with A, A queued, one A goes and the
        // other waits.
        OpenPanel(next);
        if (const auto first = std::find(listType.begin(), listType.end(), next); first != listType.end())
            listType.erase(first);
    }
}

void UI::leaveFromBelow(BasePanel& panel, bool isShowExit) {
    // The front panel stays where it is, so the mask does too.
    panel.leaving_ = true;
    panel.setInput(false);
    panel.OnExitBase(isShowExit, false);
}

void UI::ClearUI() {
    // panelDict keeps its entries; GetPanel() discards one whose panel has gone.
    panelStack.clear();
    listType.clear();
}

int UI::GetUICount() {
    prune();
    return int(panelStack.size());
}

BasePanel* UI::frontPanel() {
    prune();
    return panelStack.empty() ? nullptr : panelStack.back().get();
}

std::vector<UIPanelType> UI::openTypes() {
    prune();
    std::vector<UIPanelType> types;
    for (const auto& panel : panelStack) types.push_back(panel->GetUIPanelType());
    return types;
}

std::string UI::panelPath(UIPanelType type) const {
    const auto found = panelPathDict.find(type);
    return found == panelPathDict.end() ? std::string() : found->second;
}

engine::Node* UI::CanvasTransform() {
    if (!canvasTransform) canvasTransform = engine::world().find(canvasName);
    return canvasTransform.get();
}

engine::Node* UI::MaskTransform() {
    if (!maskTransform) {
        engine::Node* canvas = CanvasTransform();
        maskTransform = canvas ? canvas->child(maskName) : nullptr;
    }
    return maskTransform.get();
}

bool UI::nothingOpen() {
    prune();
    return panelStack.empty() && listType.empty();
}

void UI::showMask() {
    engine::Node* mask = MaskTransform();
    if (!mask) return;
    if (!mask->activeSelf()) {
        mask->setAlpha(0);
        mask->setActive(true);
    } else if (!maskFade_.playing()) {
        return;  // shown and still
    }
    // Hidden, or fading out under a closing panel: it comes (back) to full.
    maskFade_.kill();
    maskFade_ = engine::tween(*mask).fade(1, maskFadeIn).ease(engine::Ease::inSine);
}

void UI::fadeMaskOut(float seconds) {
    engine::Node* mask = MaskTransform();
    // An open panel or a queued type still needs the mask. After the fade it stays active at alpha
    // 0 until hideMaskWhenIdle() switches it off.
    if (!mask || !mask->activeSelf() || !nothingOpen()) return;
    maskFade_.kill();
    maskFade_ = engine::tween(*mask).fade(0, seconds).ease(engine::Ease::outSine);
}

void UI::hideMaskWhenIdle() {
    engine::Node* mask = MaskTransform();
    if (!mask || !nothingOpen()) return;
    maskFade_.kill();
    mask->setActive(false);
}

BasePanel& UI::GetPanel(UIPanelType type) {
    if (const auto cached = panelDict.find(type); cached != panelDict.end()) {
        const bool onStack = std::find(panelStack.begin(), panelStack.end(), cached->second) != panelStack.end();
        // A type lying lower in the stack needs a second object: with A, B open, opening A makes a
        // new A, and the cache then points to that one.
        if (usable(cached->second) && !onStack) return *cached->second;
        panelDict.erase(cached);
    }
    const std::string path = panelPath(type);
    if (path.empty()) throw engine::Error(fmt::format("the panel list has no row for {}", panelTypeName(type)));
    engine::Node* canvas = CanvasTransform();
    if (!canvas) throw engine::Error("the scene has no UI root \"Canvas\"");
    engine::Node& made = engine::world().instantiate(path, canvas);
    BasePanel* panel = made.get<BasePanel>();
    if (!panel) {
        made.destroy();
        throw engine::Error(fmt::format("the template {} has no panel component on its root", path));
    }
    panelDict[type] = engine::Ref<BasePanel>(panel);
    return *panel;
}

void UI::prune() {
    std::erase_if(panelStack, [](const engine::Ref<BasePanel>& panel) { return !usable(panel); });
}

void UI::recover(const char* what, const std::exception& error) {
    engine::log::error("{}{}", what, error.what());
    // closeFront() may open a queued panel, whose failure leads here again; the flag lets that
    // inner call log and return instead of recursing.
    if (recovering_) return;
    recovering_ = true;
    try {
        closeFront(true, false);
        hideMaskWhenIdle();
    } catch (const std::exception& again) {
        engine::log::error("{}{}", what, again.what());
    }
    recovering_ = false;
}

}  // namespace ui
