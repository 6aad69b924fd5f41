/*
 * Wraps ImGui calls in the engine's own types. The begin and end calls must pair up inside one
 * ImGui frame, with the widgets called between them.
 */
#include "engine/debug/gui.h"

#include <imgui.h>

#include <string>

namespace engine {
namespace {

ImVec4 toImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// IsItemHovered asks about the item submitted last, so this must directly follow the widget. The
// "%s" keeps a percent sign in the hint from being read as a format.
void hintOver(std::string_view hint) {
    if (!hint.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", std::string(hint).c_str());
}

}  // namespace

bool Gui::beginWindow(std::string_view title, Rect& rect) {
    // ImGui wants a terminated string, which a string_view does not promise.
    const std::string name(title);
    // The component's rectangle places the window when it first shows and whenever the component moves it; a drag
    // by the title bar moves it otherwise, and the rectangle follows.
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({rect.size().x, rect.size().y}, ImGuiCond_Appearing);
    const bool open = ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoCollapse);
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    rect = {{at.x, at.y}, {at.x + size.x, at.y + size.y}};
    return open;
}

void Gui::endWindow() {
    ImGui::End();
}

void Gui::beginBare(std::string_view id, Rect rect) {
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.size().x, rect.size().y}, ImGuiCond_Always);
    // Begin reads the padding, so it is pushed before and popped right after; otherwise windows
    // begun later would lose theirs too.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(std::string(id).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleVar();
}

void Gui::text(std::string_view line, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, toImGui(color));
    // Passing both ends prints the view without a copy and takes percent signs literally.
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
    ImGui::PopStyleColor();
}

bool Gui::button(std::string_view label, Vec2 size, std::string_view hint) {
    const bool clicked = ImGui::Button(std::string(label).c_str(), {size.x, size.y});
    hintOver(hint);
    return clicked;
}

bool Gui::toggle(std::string_view label, bool& on, std::string_view hint) {
    const bool changed = ImGui::Checkbox(std::string(label).c_str(), &on);
    hintOver(hint);
    return changed;
}

void Gui::sameLine() {
    ImGui::SameLine();
}

void Gui::beginScroll(std::string_view id, float leaveBelow) {
    // A width of 0 fills the window, and a negative height is measured from the bottom: with 300
    // pixels left and `leaveBelow` 40, the region is 260 high.
    ImGui::BeginChild(std::string(id).c_str(), {0, -leaveBelow}, true);
}

void Gui::endScroll() {
    ImGui::EndChild();
}

}  // namespace engine
