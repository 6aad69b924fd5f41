#include "level_reader.h"

#include "app/game_app.h"
#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <fstream>
#include <sstream>

namespace levels {
namespace fs = std::filesystem;

LevelReader::LevelReader(const fs::path& data) {
    app::Options options;
    options.data = data;
    options.seeded = true;
    options.seed = 1;
    // The game's own lines are no part of the check's report; its errors are still recorded, and reported.
    try {
        game_ = std::make_unique<app::GameApp>(options, app::GameApp::Mode::tool);
        engine::log::setPrinted(false);  // after the game, which sets it for tools
        game_->start();
        if (const auto errors = engine::log::takeErrors(); !errors.empty())
            throw std::runtime_error("the game starts with errors: " + errors.front());
    } catch (...) {
        engine::log::setPrinted(true);
        throw;
    }
}

LevelReader::~LevelReader() {
    game_.reset();
    engine::log::setPrinted(true);
}

std::optional<std::string> LevelReader::read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.filename().string() + ": cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    return readText(text.str(), file.filename().string());
}

std::optional<std::string> LevelReader::readText(const std::string& text, const std::string& name) const {
    try {
        board::LevelManager::Instance().LoadLevelForEditing(text, name);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    // The loader may also log what it finds wrong and go on; for a check that is a refusal as well.
    if (const auto errors = engine::log::takeErrors(); !errors.empty()) return name + ": " + errors.front();
    return std::nullopt;
}

fs::path LevelReader::shippedLevels() const {
    return game_->resources().dataFolders().back() / "Data" / "level";
}

}  // namespace levels
