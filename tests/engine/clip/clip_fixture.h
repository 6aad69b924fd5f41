#pragma once
// A world over the clip tests' templates and the build's pictures, and a journal of what animators raise.
#include "engine/clip/animator.h"
#include "engine/clip/components.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

inline std::unique_ptr<engine::World> makeClipWorld() {
    static const bool once = (engine::registerClipComponents(), true);
    (void)once;
    engine::log::setPrinted(false);
    engine::log::takeErrors();
    return std::make_unique<engine::World>(engine::World::Options{
        .screenPixels = {720, 1280},
        .seed = 1,
        .resources = std::make_shared<engine::Resources>(
            std::vector<std::filesystem::path>{std::filesystem::path(TEST_DATA_DIR) / "clip"}, ASSET_DIR)});
}

/// Writes "STEP EVENT CLIP TRACK" for every event the animator raises.
inline void listenAll(engine::Animator& animator, std::vector<std::string>& journal) {
    animator.onEvent("", [&journal](const engine::ClipEvent& event) {
        journal.push_back(
            fmt::format("{} {} {} {}", engine::world().time().step(), event.name, event.clip, event.track));
    });
}

class ClipTest : public ::testing::Test {
protected:
    ClipTest() : world(makeClipWorld()) {}
    ~ClipTest() override { engine::log::setPrinted(true); }

    engine::Animator& make(const char* name) { return world->instantiate(name).require<engine::Animator>(); }

    std::unique_ptr<engine::World> world;
    std::vector<std::string> journal;
};

}  // namespace test
