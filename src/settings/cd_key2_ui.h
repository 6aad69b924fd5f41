#pragma once
/// The gift-code window, reached from templates only: a box for the code, Confirm and a close button. Confirm only
/// remembers the code, with the button sound. Its console runs a command at once in the developer build, and
/// elsewhere only once the developer page has answered the unlock word. Close takes a press only while presses
/// are allowed, and closes the window after its press animation. Published in `action` while open.
#include "engine/core/ref.h"
#include "ui/base_ui.h"

#include <string>

namespace engine {
class Node;
class InputField;
}  // namespace engine

namespace settings {

class CdKey2UI final : public ui::BaseUI {
public:
    static inline engine::Ref<CdKey2UI> action;

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::CdKey2UI; }
    void OnStart() override;
    void onDestroy() override;

    void ClickCdKeyBtn();
    void ClickClose();
    void GM(const std::string& code);

    const std::string& remembered() const { return oldstr; }

private:
    engine::Ref<engine::Node> Close_Btn;
    std::string CdKeyText;
    std::string oldstr;
    bool closing_ = false;
};

}  // namespace settings
