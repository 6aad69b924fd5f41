#pragma once
/// The developer components that data may name: Console, FPS, FPSMeter and TestCase. Safe to call more than once.
namespace engine {

void registerDebugComponents();

}  // namespace engine
