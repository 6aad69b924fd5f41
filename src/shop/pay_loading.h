#pragma once
/// The waiting overlay of a store purchase: a dark veil with a turning spinner over every scene, below the store's
/// own screen. It keeps presses away from the game while the purchase is open; the purchase manager shows it and
/// takes it away on success and on cancel.
///
///     PayLoading::Show();
///     PayLoading::Exit();
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace shop {

class PayLoading final : public engine::Component {
public:
    static constexpr const char* templateName = "UI/PayLoading";
    /// Degrees a second, clockwise.
    static constexpr float defaultSpeed = 150;

    static inline engine::Ref<PayLoading> Instance;

    /// Puts the overlay up, unless one is up already.
    static void Show();
    /// Takes the overlay away; without one it only logs.
    static void Exit();

    void awake() override;
    void update() override;

    float speed = defaultSpeed;

private:
    engine::Ref<engine::Node> loading;
};

}  // namespace shop
