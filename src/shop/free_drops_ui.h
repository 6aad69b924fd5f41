#pragma once
/// The full-screen window of the bonus booster: the same view as the free-drops panel, as a window of its own.
/// Its button plays "button" and closes it a moment later.
#include "ui/base_ui.h"

namespace shop {

class FreeDropsUI final : public ui::BaseUI {
public:
    static constexpr float closeDelay = 0.2f;

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::FreeDropsUI; }
    void OnStart() override;
};

}  // namespace shop
