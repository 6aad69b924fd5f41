#pragma once
/// The debug message box: messages pile up in one text shown in the box "ShowDebugMsgBg" (its child "Msg"). The
/// first instance stays across scene loads; nothing in the game calls it.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace devtools {

class DebugManager final : public engine::Component {
public:
    static inline engine::Ref<DebugManager> action;
    /// Every message so far, each followed by a line break.
    static inline std::string str_old;
    static constexpr float hideAfter = 10;

    void awake() override;
    void start() override;

    /// Appends the message and shows them all; `bclear` is not used.
    void ShowMsg(const std::string& msg, bool bclear);
    void showLog();
    /// Whether the box is on screen.
    bool shown() const;
    void CloseDebug();
    void ClearMsg();
    engine::Routine IEhide();

private:
    engine::Node* box() const;
};

}  // namespace devtools
