#pragma once
/// Reads level files with the game's own loader and the game's tables, as the game reads a level before it plays
/// it, so that a file refused here would be refused in play with the same message.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {
class GameApp;
}

namespace levels {

class LevelReader {
public:
    /// Starts the game undrawn as far as its tables; `data` is a folder searched before the shipped one (or empty).
    explicit LevelReader(const std::filesystem::path& data);
    ~LevelReader();

    /// Reads `file` into the game's level model (`board::LevelManager`); answers the loader's refusal, if any.
    std::optional<std::string> read(const std::filesystem::path& file) const;
    /// Reads a level file's `text` as if from a file called `name`.
    std::optional<std::string> readText(const std::string& text, const std::string& name) const;
    /// The shipped level folder, the one the game plays from when no --data folder stands before it.
    std::filesystem::path shippedLevels() const;

private:
    std::unique_ptr<app::GameApp> game_;
};

}  // namespace levels
