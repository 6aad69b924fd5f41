#pragma once
/// A component that shows itself through the immediate-mode debug interface: its `gui` is called once in every
/// frame that is drawn, and never in steps that draw nothing, so that tools and tests build nothing for it.
///
///     class Stats : public engine::GuiComponent {
///         void gui(engine::Gui& gui) override { if (gui.button("Reset")) reset(); }
///     };
#include "engine/scene/component.h"

namespace engine {

class Gui;

class GuiComponent : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    /// Hands the frame's windows to the list; only one of the components does, so each frame shows once.
    void draw(DrawList& list) const override;

    /// Builds this component's windows for the frame.
    virtual void gui(Gui& gui) = 0;
};

}  // namespace engine
