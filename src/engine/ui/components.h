#pragma once
/// The widgets that data may name: Canvas, CanvasGroup, Image, Button, Toggle, ToggleGroup, Slider, ScrollView,
/// Layout, Mask, Blocker and Collider. Safe to call more than once.
namespace engine {

void registerUiComponents();

}  // namespace engine
