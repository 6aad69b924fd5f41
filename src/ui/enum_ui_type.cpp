/*
 * Finds a window type's name, the type of a name, and the template path by linear search through
 * two compile-time tables. The main table expands the same macro list as the enum, so a type added
 * to that list is known here without another edit. The path lookup tries the table of exceptions
 * first and then falls back to the type's own name.
 */
#include "ui/enum_ui_type.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"

#include <array>
#include <utility>

namespace ui {
namespace {

// The name becomes a string literal, so views handed out from the table stay valid for the whole
// run.
#define VANTROPE_ENUM_UI_ENTRY(name, number) std::pair{EnumUIType::name, std::string_view(#name)},
constexpr std::array windowTypes{VANTROPE_ENUM_UI_TYPES(VANTROPE_ENUM_UI_ENTRY)};
#undef VANTROPE_ENUM_UI_ENTRY

/// The windows whose template is not named after the type.
constexpr std::array<std::pair<EnumUIType, std::string_view>, 6> otherNames{{
    {EnumUIType::TestOne, "TestUIOne"},
    {EnumUIType::TestTwo, "TestUITwo"},
    {EnumUIType::LoadingbyIn, "LoadingUIByIn"},
    {EnumUIType::LoadingbyOut, "LoadingUIByOut"},
    {EnumUIType::BuyDaojuLbUI1, "BuyDaojuLb1"},
    {EnumUIType::BuyDaojuLbUI2, "BuyDaojuLb2"},
}};

}  // namespace

std::optional<std::string_view> windowTypeName(EnumUIType type) {
    for (const auto& [known, name] : windowTypes)
        if (known == type) return name;
    return std::nullopt;
}

std::optional<EnumUIType> parseWindowType(std::string_view name) {
    for (const auto& [type, known] : windowTypes)
        if (known == name) return type;
    return std::nullopt;
}

std::optional<std::string> UIPathDefines::GetTemplatePathByType(EnumUIType type) {
    // TestOne is found here and gives "UI/TestUIOne"; PlayUI is not, and gets "UI/PlayUI" from its
    // own name below.
    for (const auto& [known, name] : otherNames)
        if (known == type) return std::string(folder) + std::string(name);
    const auto name = windowTypeName(type);
    // None is in the list and so has a name; without the second test it would yield "UI/None".
    if (name && type != EnumUIType::None) return std::string(folder) + std::string(*name);
    auto& data = foundation::DataManager::Instance();
    if (data.attached() && data.platform() == platform::PlatformId::Desktop)
        engine::log::info("Not Find EnumUIType! type: {}", int(type));
    return std::nullopt;
}

}  // namespace ui
