#pragma once
#include "core/probe.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

/// A world over the tests' data folder, with no errors left over from another test.
class WorldTest : public ::testing::Test {
protected:
    WorldTest()
        : world({.screenPixels = {720, 1280},
                 .seed = 1,
                 .resources = std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{TEST_DATA_DIR},
                                                                  ASSET_DIR)}) {
        registerProbe();
        journal().clear();
        engine::log::takeErrors();
        engine::log::setPrinted(false);
    }
    ~WorldTest() override { engine::log::setPrinted(true); }

    engine::World world;
};

}  // namespace test
