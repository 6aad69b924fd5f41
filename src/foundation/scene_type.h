#pragma once
/// The scenes that the scene manager can switch to, by number.
namespace foundation {

enum class EnumSceneType { None = 0, StartGame = 1, MainScene = 2, LevelScene = 3, GameScene = 4, LevelEditor = 5 };

}  // namespace foundation
