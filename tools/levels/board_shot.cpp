#include "board_shot.h"

#include "app/board_inspection.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/render/frame_view.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "hud/guide.h"
#include "sheet_image.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace levels {
namespace {

constexpr std::uint32_t tileBackground = 0x1e1a2eff;
constexpr float frameMargin = 0.3f;  // of a cell, so that the board's frame shows round its cells

engine::Pixels drawFrame(engine::World& world) {
    const engine::Vec2 pixels = world.screenPixels();
    auto renderer = engine::Renderer::inMemory(int(pixels.x), int(pixels.y));
    engine::DrawList list;
    world.collectDrawing(list);
    renderer->draw(list, engine::FrameView::of(world));
    return renderer->capture();
}

/// The board's cells on the screen, with a margin for its frame.
PixelRect boardRect() {
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    const engine::Vec2 a = app::cellPixel(0, 0), b = app::cellPixel(size.height - 1, size.width - 1);
    const engine::Vec2 next = app::cellPixel(0, std::min(1, size.width - 1));
    const float cell = size.width > 1 ? std::abs(next.x - a.x) : std::abs(b.y - a.y) / std::max(1, size.height - 1);
    const float reach = cell * (0.5f + frameMargin);
    const float left = std::min(a.x, b.x) - reach, right = std::max(a.x, b.x) + reach;
    const float top = std::min(a.y, b.y) - reach, bottom = std::max(a.y, b.y) + reach;
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

void run(app::Driver& driver, const char* command) {
    const nlohmann::json answer = nlohmann::json::parse(driver.run(command));
    if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", std::string("failed")));
    if (const auto errors = engine::log::errors(); !errors.empty()) throw std::runtime_error(errors.front());
}

void settle(app::Driver& driver) {
    run(driver, "settle");
}

}  // namespace

engine::Pixels shootBoard(int level, const std::filesystem::path& data, int side) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.level = level;
    options.data = data;
    app::Driver driver(options);
    engine::log::setPrinted(false);  // the game's lines would bury the sheet's progress; errors are still recorded
    settle(driver);
    // A tutorial dims the board under its mask: it is skipped, as a player who knows the game skips it.
    if (const hud::Guide* guide = hud::Guide::action.get(); guide && guide->isOpenGuide) {
        run(driver, "tap skipBtnObj");
        run(driver, "wait 1");  // the button plays its press before the tutorial lifts its mask
        settle(driver);
    }
    return shrunkInto(drawFrame(driver.app().world()), boardRect(), side, tileBackground);
}

}  // namespace levels
