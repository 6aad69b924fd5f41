#pragma once
/// One row of the message list: a message from a friend and its receive button. Pressing the button (while buttons
/// react) plays the press, and a moment later the row goes and the message window lays out its list again.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
}

namespace ui {

struct FaceBookMessage {
    std::string id;
    std::string from_id;
    std::string from_name;
    std::string message;
    std::string created_time;
};

class LMsg final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    void SetMsg(FaceBookMessage message) { msg = std::move(message); }
    /// The receive button's handler.
    void ReceiveBtn();

    FaceBookMessage msg;
    engine::Ref<engine::Node> msgbtn;

private:
    static engine::Routine removeAfterPress(engine::Ref<LMsg> row);

    std::string buttonPath_ = "ReceiveBtn";
};

}  // namespace ui
