#pragma once
/// The window that says a download failed: Close shuts it, Enter only answers with a press.
#include "engine/core/ref.h"
#include "ui/base_ui.h"

namespace foundation {

class LoadFail final : public ui::BaseUI {
public:
    static inline engine::Ref<LoadFail> action;

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::LoadFail; }
    void OnStart() override;

private:
    void pressed(engine::Node& button, bool closes);
};

}  // namespace foundation
