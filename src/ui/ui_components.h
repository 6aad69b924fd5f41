#pragma once
/// Makes the interface framework's components known to scene and template files: `BaseUIAnimation` (the shared
/// animations, on a root of its own) and `BtnAnimationBase` (the animated button). Safe to call more than once.
namespace ui {

void registerPanelComponents();

}  // namespace ui
