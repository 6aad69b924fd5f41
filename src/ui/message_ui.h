#pragma once
/// The older window form of the message list, which nothing in this edition opens: the title, the count line and
/// the rows of `LMsg`. A press anywhere that does not land on a part of the window (a node whose name holds
/// "MessageUI") closes it. When a row goes, `UpdatePosition` counts it off and, while more than five rows remain,
/// shortens the list by one row's height. Its connect group does nothing here and stays hidden. Published in
/// `action` while open; its template is "UI/MessageUI".
#include "engine/core/ref.h"
#include "ui/base_ui.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace ui {

class MessageUI final : public BaseUI {
public:
    static inline engine::Ref<MessageUI> action;
    /// From this many messages on the count line is switched off.
    static constexpr int countShownBelow = 1000;
    /// The height of one row of the list.
    static constexpr float rowHeight = 140;
    /// Up to this many rows the list keeps its height.
    static constexpr int rowsAtFullHeight = 5;

    /// Shows "count / No messages yet" on `line`, or switches the line off for a count of 1000 or more; the
    /// message panel shows its count the same way.
    static void showCount(engine::Text& line, int count);

    EnumUIType GetUIType() const override { return EnumUIType::MessageUI; }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void onDestroy() override;

    void UpdateMesCount(int count);
    /// A row has gone: one fewer to count, and a shorter list while more than five remain.
    void UpdatePosition();
    void OnConnect();
    void OnClose();

    int iNowCount = 0;

private:
    engine::Ref<engine::Node> MsgParent, MessAgeText, ConFace_book_btn, Close_btn;
    bool closing_ = false;
};

}  // namespace ui
