#pragma once
/// The widgets that data may name: Canvas, CanvasGroup, Image, Button, Toggle, ToggleGroup, Slider, ScrollView,
/// Layout, Mask, Blocker, Collider, Gradient and Dropdown. Safe to call more than once.
namespace engine {

void registerUiComponents();

}  // namespace engine
