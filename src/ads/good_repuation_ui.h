#pragma once
/// An older window that asks for a good review: it closes itself at any press outside the level scene that does not
/// land on a part of itself (a node whose name holds "GoodRepuationUI"), and when it goes it gives the windows and
/// the map's counters their presses back. Nothing in this edition opens it; its template is "UI/GoodRepuationUI".
#include "ui/base_ui.h"

namespace ads {

class GoodRepuationUI final : public ui::BaseUI {
public:
    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::GoodRepuationUI; }
    void OnUpdate(float deltaTime) override;
    void OnRelease() override;

private:
    bool closing_ = false;
};

}  // namespace ads
