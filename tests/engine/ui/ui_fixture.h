#pragma once
// A world over the widgets' test data, with the event system, and a pointer that plays real input events.
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

inline std::shared_ptr<engine::Resources> uiResources() {
    const std::filesystem::path folder = std::filesystem::path(TEST_DATA_DIR) / "ui";
    return std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{folder}, folder / "Assets");
}

class UiTest : public ::testing::Test {
protected:
    UiTest() : world({.screenPixels = {720, 1280}, .seed = 1, .resources = uiResources()}) {
        engine::registerUiComponents();
        world.addSystem<engine::EventSystem>();
        engine::log::takeErrors();
        engine::log::setPrinted(false);
    }
    ~UiTest() override { engine::log::setPrinted(true); }

    /// Real pointer events at points in screen design pixels (origin in the middle, y up), one step each.
    void press(engine::Vec2 screen) { play(engine::InputEvent::Kind::press, screen); }
    void moveTo(engine::Vec2 screen) { play(engine::InputEvent::Kind::move, screen); }
    void release(engine::Vec2 screen) { play(engine::InputEvent::Kind::release, screen); }
    void tap(engine::Vec2 screen) {
        press(screen);
        release(screen);
    }
    void wheel(engine::Vec2 screen, float lines) {
        world.input().queue(
            {.kind = engine::InputEvent::Kind::wheel, .pixel = world.screenToPixel(screen), .wheel = lines});
        world.step();
    }

    engine::Node& node(const std::string& path) {
        engine::Node* found = world.find(path);
        if (!found) throw std::runtime_error("no node " + path);
        return *found;
    }

    engine::World world;

private:
    void play(engine::InputEvent::Kind kind, engine::Vec2 screen) {
        world.input().queue({.kind = kind, .pixel = world.screenToPixel(screen)});
        world.step();
    }
};

}  // namespace test
