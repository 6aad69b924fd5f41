#pragma once
/// A passing message (a toast): its box rises and fades, and the object goes away once it has faded. The toast's
/// template puts this on its root; `GameController::ShowToast` makes one and sets its text.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace hud {

class ShortMessage final : public engine::Component {
public:
    static constexpr float riseTo = -450;
    static constexpr float riseSeconds = 1;
    static constexpr float holdSeconds = 1;
    static constexpr float fadeSeconds = 1;
    static constexpr float goneAfter = 2;

    void awake() override;
    /// The sequence starts once, when the toast first steps.
    void start() override;
    void SetText(const std::string& str);

private:
    engine::Ref<engine::Node> SM;
    engine::Ref<engine::Text> SMText;
};

}  // namespace hud
