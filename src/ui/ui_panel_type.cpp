/*
 * Converts panel types to names and back by linear search over one constant array built from the
 * header's list.
 */
#include "ui/ui_panel_type.h"

#include <array>
#include <utility>

namespace ui {
namespace {

// The number is dropped here because the enumerator already carries it.
#define VANTROPE_UI_PANEL_ENTRY(name, number) std::pair{UIPanelType::name, std::string_view(#name)},
constexpr std::array panelTypes{VANTROPE_UI_PANEL_TYPES(VANTROPE_UI_PANEL_ENTRY)};
#undef VANTROPE_UI_PANEL_ENTRY

}  // namespace

std::string_view panelTypeName(UIPanelType type) {
    for (const auto& [known, name] : panelTypes)
        if (known == type) return name;
    return "?";
}

std::optional<UIPanelType> parsePanelType(std::string_view name) {
    // Case counts: "play7" is found, "Play7" is not.
    for (const auto& [type, known] : panelTypes)
        if (known == name) return type;
    return std::nullopt;
}

}  // namespace ui
