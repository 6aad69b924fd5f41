#pragma once
/// Swallows presses on its node's rectangle, so that nothing behind it hears them. A shield (`"shield": true`)
/// also hides the pointer from the board and from whatever else reads the raw pointer: while one covers the
/// pointer, `world().input().shielded()` is true.
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Blocker final : public Component, public PointerHandler {
public:
    void configure(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    ~Blocker() override;

    bool shield() const { return shield_; }
    void setShield(bool shield);
    /// Whether a shield covers this point of the screen (screen design pixels).
    static bool anyShieldCovers(Vec2 screen);

private:
    bool shield_ = false;
};

}  // namespace engine
